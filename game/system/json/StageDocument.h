#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <string_view>

// The parsed text of a stage. The text is copied into a buffer the thread keeps for its
// next stage and parsed there in place, so its strings are not copied again; the values
// and the parse stack take blocks kept the same way, so a stage costs no heap block of its
// own until it outgrows them. A document made while another is alive on the same thread
// takes blocks of its own. The parse recurses, so a text nested deeper than MAX_DEPTH is
// refused before it can exhaust the call stack.
class StageDocument {
public:
    // Far above the few levels of any stage.
    static constexpr unsigned int MAX_DEPTH = 64;

    explicit StageDocument(std::string_view text);
    StageDocument(const StageDocument&) = delete;
    StageDocument& operator=(const StageDocument&) = delete;

    // The text's root value; null when the text is malformed or nested too deep.
    const rapidjson::Value& root() const { return _document; }

    // Whether two stage texts hold the same values, whatever the order of each entry's keys
    // and the form of each number; a text that does not parse equals only the same text.
    static bool sameContent(std::string_view first, std::string_view second);

private:
    using Pool = rapidjson::MemoryPoolAllocator<>;
    using Document = rapidjson::GenericDocument<rapidjson::UTF8<>, Pool, Pool>;
    struct Blocks;

    // The blocks in use, held until the document and its pools are gone.
    class Claim {
    public:
        Claim();
        ~Claim();
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

        Blocks& blocks() const { return *_blocks; }

    private:
        std::unique_ptr<Blocks> _own;
        Blocks* _blocks = nullptr;
    };

    Claim _claim;
    Pool _values;
    Pool _stack;
    Document _document;
};
