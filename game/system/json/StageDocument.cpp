/*
 * Copies a stage text, parses the copy in place and keeps the resulting values for root(). Events
 * flow from the reader through DepthLimitedHandler into the document, both working from memory
 * that a Claim lends. The claim is the first member, so it is taken before the pools are built on
 * its memory and given back after they are destroyed. Strings in the values point into the copied
 * text, so root() is valid only while the StageDocument lives.
 */
#include "game/system/json/StageDocument.h"

#include <rapidjson/reader.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t VALUES_SIZE = 64 * 1024;
constexpr std::size_t STACK_SIZE = 32 * 1024;
// Room for about 500 values on the document's stack before it grows.
constexpr std::size_t STACK_CAPACITY = 8 * 1024;
// Enough for the text of a stage of StageJson::MAX_OBJECTS plain entries.
constexpr std::size_t KEPT_TEXT_SIZE = 128 * 1024;

// Hands each event on to the document; an array or object opened past the depth limit
// ends the parse.
template <typename Document>
class DepthLimitedHandler {
public:
    explicit DepthLimitedHandler(Document& document) : _document(document) {}

    bool Null() { return _document.Null(); }
    bool Bool(bool value) { return _document.Bool(value); }
    bool Int(int value) { return _document.Int(value); }
    bool Uint(unsigned value) { return _document.Uint(value); }
    bool Int64(std::int64_t value) { return _document.Int64(value); }
    bool Uint64(std::uint64_t value) { return _document.Uint64(value); }
    bool Double(double value) { return _document.Double(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy)
    {
        return _document.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy)
    {
        return _document.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return _document.Key(text, length, copy); }
    bool StartObject() { return enter() && _document.StartObject(); }
    bool EndObject(rapidjson::SizeType members)
    {
        --_depth;
        return _document.EndObject(members);
    }
    bool StartArray() { return enter() && _document.StartArray(); }
    bool EndArray(rapidjson::SizeType elements)
    {
        --_depth;
        return _document.EndArray(elements);
    }

private:
    // A 64th nested level still passes; the 65th returns false, which makes the reader stop with
    // an error.
    bool enter() { return ++_depth <= StageDocument::MAX_DEPTH; }

    Document& _document;
    unsigned int _depth = 0;
};

} // namespace

struct StageDocument::Blocks {
    // One block for both pools: values take the first 64 KB, the parse stack the 32 KB after it.
    std::unique_ptr<char[]> memory {new char[VALUES_SIZE + STACK_SIZE]};
    std::vector<char> text;
    bool inUse = false;
};

StageDocument::Claim::Claim()
{
    thread_local Blocks kept;
    // The thread's blocks are taken by a live document, so this one gets its own and frees them
    // with the claim.
    if (kept.inUse) {
        _own = std::make_unique<Blocks>();
        _blocks = _own.get();
    } else {
        _blocks = &kept;
    }
    _blocks->inUse = true;
}

StageDocument::Claim::~Claim()
{
    // An outsized text's copy is not kept for the next stage.
    if (_blocks->text.capacity() > KEPT_TEXT_SIZE) {
        // Swapping with an empty vector frees the memory; clear would keep the capacity.
        std::vector<char>().swap(_blocks->text);
    }
    _blocks->inUse = false;
}

StageDocument::StageDocument(std::string_view text)
    : _values(_claim.blocks().memory.get(), VALUES_SIZE),
      _stack(_claim.blocks().memory.get() + VALUES_SIZE, STACK_SIZE), _document(&_values, STACK_CAPACITY, &_stack)
{
    std::vector<char>& copy = _claim.blocks().text;
    copy.reserve(text.size() + 1);
    copy.assign(text.begin(), text.end());
    // In-place parsing needs a terminating NUL, which a string_view need not have.
    copy.push_back('\0');
    const auto parse = [this, &copy](Document& document) {
        rapidjson::GenericInsituStringStream<rapidjson::UTF8<>> stream(copy.data());
        rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, Pool> reader(&_stack);
        DepthLimitedHandler<Document> handler(document);
        return !reader.Parse<rapidjson::kParseInsituFlag>(stream, handler).IsError();
    };
    // On false, Populate takes no value and the document stays null, which is what root() shows
    // for a bad text.
    _document.Populate(parse);
}

bool StageDocument::sameContent(std::string_view first, std::string_view second)
{
    const StageDocument a(first);
    const StageDocument b(second);
    // A text that is just the literal null takes this path too.
    if (a.root().IsNull() || b.root().IsNull()) {
        return first == second;
    }
    return a.root() == b.root();
}
