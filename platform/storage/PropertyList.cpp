/*
 * Converts between XML property list text and Value trees with pugixml. Reading goes through
 * parseRoot, which parses the text, checks its nesting and picks the top container, and then
 * through readValue, readDict and readArray, which call each other down the tree. Writing mirrors
 * this: documentText builds a pugixml document through writeDict or writeArray and serialises it.
 * The file functions add FileUtils at the outer end, and no state is kept between calls.
 */
#include "platform/storage/PropertyList.h"

#include "platform/storage/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

namespace platform {

namespace {

// Keeps \r in strings and whitespace-only strings such as " ".
constexpr unsigned kParseOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;

Value readValue(const pugi::xml_node& node);

// Tests the given node itself first, so callers pass a first child or a next sibling. The empty
// node returned when no element is left ends readArray's loop and makes readDict skip the key.
pugi::xml_node nextElement(pugi::xml_node node)
{
    while (node && node.type() != pugi::node_element) {
        node = node.next_sibling();
    }
    return node;
}

// Text that does not start with a number gives 0, and characters after the number are ignored:
// 12abc reads as 12.
Value readInteger(const char* text)
{
    // strtoll reports overflow through errno but does not clear it on success, so an old ERANGE
    // would be mistaken for a new one.
    errno = 0;
    char* end = nullptr;
    long long number = std::strtoll(text, &end, 10);
    if (end == text) {
        return Value(0);
    }
    // 3000000000 fits long long but exceeds INT_MAX, so it becomes a double. The text is parsed
    // again because after ERANGE number holds only the clamped limit.
    if (errno == ERANGE || number < INT_MIN || number > INT_MAX) {
        return Value(std::strtod(text, nullptr));
    }
    return Value(static_cast<int>(number));
}

ValueMap readDict(const pugi::xml_node& dict)
{
    ValueMap map;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node valueNode = nextElement(key.next_sibling());
        // A key followed directly by another key has no value and is dropped; otherwise the second
        // key would be read as the value of the first. With key a, key b, integer 1, the map gets
        // only b.
        if (!valueNode || std::strcmp(valueNode.name(), "key") == 0) {
            continue;
        }
        // A repeated key overwrites the earlier entry, so the last one in the text wins.
        map[key.child_value()] = readValue(valueNode);
    }
    return map;
}

ValueVector readArray(const pugi::xml_node& array)
{
    ValueVector vector;
    for (pugi::xml_node item = nextElement(array.first_child()); item; item = nextElement(item.next_sibling())) {
        vector.push_back(readValue(item));
    }
    return vector;
}

// Recurses through readDict and readArray once per nesting level, so it must only be given trees
// whose depth parseRoot has checked.
Value readValue(const pugi::xml_node& node)
{
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        return Value(readDict(node));
    }
    if (std::strcmp(name, "array") == 0) {
        return Value(readArray(node));
    }
    if (std::strcmp(name, "integer") == 0) {
        return readInteger(node.child_value());
    }
    if (std::strcmp(name, "real") == 0) {
        return Value(std::strtod(node.child_value(), nullptr));
    }
    if (std::strcmp(name, "true") == 0) {
        return Value(true);
    }
    if (std::strcmp(name, "false") == 0) {
        return Value(false);
    }
    // <string>, <date>, <data> and anything unknown keep their text.
    return Value(std::string(node.child_value()));
}

// Far deeper than any list the game writes, and shallow enough for the recursive reader.
constexpr int MAX_NESTING = 256;

// Walks the tree without recursion and stops at the first element nested too deeply.
class NestingCheck : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node&) override
    {
        // The plist element is at depth 0 and its top container at depth 1. Returning false ends
        // the traversal, so the flag keeps the result for the last node visited.
        _tooDeep = depth() > MAX_NESTING;
        return !_tooDeep;
    }
    bool tooDeep() const { return _tooDeep; }

private:
    bool _tooDeep = false;
};

// The plist's top container, or an empty node when the text is not a property list or
// nests too deeply to be read.
pugi::xml_node parseRoot(pugi::xml_document& document, const std::string& xml, const char* expected)
{
    if (!document.load_buffer(xml.data(), xml.size(), kParseOptions)) {
        return {};
    }
    NestingCheck nesting;
    document.traverse(nesting);
    if (nesting.tooDeep()) {
        return {};
    }
    // The returned node points into document, so the caller must keep the document alive while
    // reading. A missing plist element gives empty nodes, whose name is an empty string, so the
    // comparison simply fails.
    pugi::xml_node plist = document.child("plist");
    pugi::xml_node root = nextElement(plist.first_child());
    return std::strcmp(root.name(), expected) == 0 ? root : pugi::xml_node();
}

// Shortest text that reads back as the same number, at float or double precision.
std::string realText(double number, bool singlePrecision)
{
    // strtod accepts these spellings, so readValue gets the same kind of value back.
    if (!std::isfinite(number)) {
        return std::isnan(number) ? "nan" : (number > 0 ? "inf" : "-inf");
    }
    char buffer[40];
    const int maxDigits = singlePrecision ? 9 : 17;
    // Nine significant digits tell any two floats apart and 17 any two doubles, so the last pass
    // matches at the latest. 0.1f stops at one digit: 0.1 parses to a double that differs from the
    // widened float but rounds to the same float.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, number);
        double parsed = std::strtod(buffer, nullptr);
        if (singlePrecision ? static_cast<float>(parsed) == static_cast<float>(number) : parsed == number) {
            break;
        }
    }
    return buffer;
}

void writeValue(pugi::xml_node parent, const Value& value);

void writeDict(pugi::xml_node parent, const ValueMap& map)
{
    pugi::xml_node dict = parent.append_child("dict");
    // Pointers spare copying whole subtrees and stay valid because the map is not changed while
    // they are in use.
    std::vector<const ValueMap::value_type*> entries;
    for (const auto& entry : map) {
        if (!entry.second.isNull()) {
            entries.push_back(&entry);
        }
    }
    // Sorting makes the text independent of the map's iteration order.
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* entry : entries) {
        dict.append_child("key").text().set(entry->first.c_str());
        writeValue(dict, entry->second);
    }
}

// A null item writes nothing, so later items move up: 1, null, 2 reads back as two items.
void writeArray(pugi::xml_node parent, const ValueVector& vector)
{
    pugi::xml_node array = parent.append_child("array");
    for (const Value& item : vector) {
        writeValue(array, item);
    }
}

void writeValue(pugi::xml_node parent, const Value& value)
{
    switch (value.getType()) {
    case Value::Type::NONE:
        break;
    case Value::Type::INTEGER:
        parent.append_child("integer").text().set(value.asInt());
        break;
    // Floats and doubles share the real element, so a float reads back as a double Value.
    case Value::Type::FLOAT:
        parent.append_child("real").text().set(realText(value.asFloat(), true).c_str());
        break;
    case Value::Type::DOUBLE:
        parent.append_child("real").text().set(realText(value.asDouble(), false).c_str());
        break;
    case Value::Type::BOOLEAN:
        parent.append_child(value.asBool() ? "true" : "false");
        break;
    case Value::Type::STRING:
        parent.append_child("string").text().set(value.asString().c_str());
        break;
    case Value::Type::VECTOR:
        writeArray(parent, value.asValueVector());
        break;
    case Value::Type::MAP:
        writeDict(parent, value.asValueMap());
        break;
    }
}

// writeRoot is writeDict or writeArray, which appends the top container under the plist node.
template <typename Container, typename Writer>
std::string documentText(const Container& root, Writer writeRoot)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    writeRoot(plist, root);
    std::ostringstream out;
    // The declaration node added above is saved like the other nodes; the flag only stops pugixml
    // from adding its own.
    document.save(out, "\t", pugi::format_indent | pugi::format_no_declaration);
    return out.str();
}

} // namespace

// Broken text and an empty dictionary both give an empty map here; a caller who must tell them
// apart uses readMap.
ValueMap PropertyList::mapFromString(const std::string& xml)
{
    ValueMap map;
    readMap(xml, map);
    return map;
}

bool PropertyList::readMap(const std::string& xml, ValueMap& map)
{
    pugi::xml_document document;
    pugi::xml_node root = parseRoot(document, xml, "dict");
    if (!root) {
        return false;
    }
    // Replaces the caller's map as a whole; nothing is merged into it.
    map = readDict(root);
    return true;
}

ValueVector PropertyList::vectorFromString(const std::string& xml)
{
    pugi::xml_document document;
    pugi::xml_node root = parseRoot(document, xml, "array");
    return root ? readArray(root) : ValueVector {};
}

ValueMap PropertyList::mapFromFile(const std::string& filename)
{
    return mapFromString(FileUtils::getInstance()->getStringFromFile(filename));
}

ValueVector PropertyList::vectorFromFile(const std::string& filename)
{
    return vectorFromString(FileUtils::getInstance()->getStringFromFile(filename));
}

std::string PropertyList::toXml(const ValueMap& map)
{
    return documentText(map, writeDict);
}

std::string PropertyList::toXml(const ValueVector& vector)
{
    return documentText(vector, writeArray);
}

// The XML is complete in memory before the write starts, and the result is the one FileUtils
// reports.
bool PropertyList::writeToFile(const ValueMap& map, const std::string& path)
{
    return FileUtils::getInstance()->writeStringToFile(toXml(map), path);
}

bool PropertyList::writeToFile(const ValueVector& vector, const std::string& path)
{
    return FileUtils::getInstance()->writeStringToFile(toXml(vector), path);
}

} // namespace platform
