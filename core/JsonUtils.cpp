/*
 * Reads typed values out of a RapidJSON tree, by member name in an object or by index in an array,
 * without tripping RapidJSON's own type assertions. A keyed query goes through hasMember, which
 * checks the container kind and the key's presence, then through a kind test on the value found,
 * and only then reaches a typed getter. Both key forms share the test, lookup and get templates,
 * which choose the name or index path from the key's type at compile time. The tree is never
 * changed, and the only state kept is one shared null value.
 */
#include "core/JsonUtils.h"

#include "platform/bridge/AndroidLog.h"

#include <type_traits>

namespace zf {
namespace core {

namespace {

// Takes the place of an absent array or object, since those getters return a reference and need an
// object that outlives the call. It is built on first use and is neither array nor object, so a
// further keyed read on it finds nothing.
const rapidjson::Value& sharedNull()
{
    static const rapidjson::Value null;
    return null;
}

// Call only once hasMember has said yes: for an absent name FindMember returns the end iterator,
// whose value must not be read. StringRef borrows the name's bytes and length, so the search
// copies nothing.
const rapidjson::Value& member(const rapidjson::Value& value, const std::string& name)
{
    return value.FindMember(rapidjson::StringRef(name.data(), name.size()))->value;
}

// The precondition is that of member: the value must be an array and the index below its size,
// which RapidJSON asserts rather than reports.
const rapidjson::Value& element(const rapidjson::Value& value, unsigned int index)
{
    return value[static_cast<rapidjson::SizeType>(index)];
}

// RapidJSON keeps 7 as an integer, so IsDouble alone would refuse it. 7.5 passes the first test, 7
// the second and 3000000000 neither.
bool isDoubleOrInt(const rapidjson::Value& v)
{
    return v.IsDouble() || v.IsInt();
}

double doubleOrInt(const rapidjson::Value& v)
{
    return v.IsDouble() ? v.GetDouble() : static_cast<double>(v.GetInt());
}

std::string stringUpToNul(const rapidjson::Value& v)
{
    return std::string(v.GetString());
}

// One test and one getter per key form, built from the value's own classification.
template <typename Key, typename Test>
bool test(const rapidjson::Value& value, const Key& key, Test isKind)
{
    // The key type selects the hasMember overload, and passing it is what makes the member or
    // element call below valid.
    if (!JsonUtils::hasMember(value, key)) {
        return false;
    }
    // A plain if would not compile here, because member accepts no integer key and element no
    // string.
    if constexpr (std::is_same_v<Key, std::string>) {
        return isKind(member(value, key));
    } else {
        return isKind(element(value, key));
    }
}

// Has no check of its own; get calls it only after test has passed for the same value and key.
template <typename Key>
const rapidjson::Value& lookup(const rapidjson::Value& value, const Key& key)
{
    if constexpr (std::is_same_v<Key, std::string>) {
        return member(value, key);
    } else {
        return element(value, key);
    }
}

// Result is deduced from defaultValue alone, which therefore fixes the return type. The
// conditional runs read only when test has passed, so a typed getter never meets a value of
// another kind.
template <typename Result, typename Key, typename Test, typename Read>
Result get(const rapidjson::Value& value, const Key& key, Result defaultValue, Test isKind, Read read)
{
    return test(value, key, isKind) ? static_cast<Result>(read(lookup(value, key))) : defaultValue;
}

const auto kIsArray = [](const rapidjson::Value& v) { return v.IsArray(); };
const auto kIsObject = [](const rapidjson::Value& v) { return v.IsObject(); };
// The integer tests overlap, as RapidJSON flags a number with each integer type it fits: 5 passes
// all four, -1 only the two signed ones, and 3000000000 all but IsInt. A number stored as a
// double, such as 5.0, passes none.
const auto kIsInt = [](const rapidjson::Value& v) { return v.IsInt(); };
const auto kIsInt64 = [](const rapidjson::Value& v) { return v.IsInt64(); };
const auto kIsUInt = [](const rapidjson::Value& v) { return v.IsUint(); };
const auto kIsUInt64 = [](const rapidjson::Value& v) { return v.IsUint64(); };
const auto kIsBool = [](const rapidjson::Value& v) { return v.IsBool(); };
const auto kIsString = [](const rapidjson::Value& v) { return v.IsString(); };

} // namespace

// IsObject must come first, because FindMember asserts on any other kind of value.
bool JsonUtils::hasMember(const rapidjson::Value& value, const std::string& name)
{
    return value.IsObject() && value.FindMember(rapidjson::StringRef(name.data(), name.size())) != value.MemberEnd();
}

// A negative int passed as the index converts to a huge unsigned number and fails the range check.
// An empty array has no valid index.
bool JsonUtils::hasMember(const rapidjson::Value& value, unsigned int index)
{
    return value.IsArray() && index < value.Size();
}

bool JsonUtils::isArray(const rapidjson::Value& value)
{
    return value.IsArray();
}
bool JsonUtils::isArray(const rapidjson::Value& value, const std::string& name)
{
    return test(value, name, kIsArray);
}
bool JsonUtils::isArray(const rapidjson::Value& value, unsigned int index)
{
    return test(value, index, kIsArray);
}

// The reference points into the caller's tree and is valid only as long as that tree is, unless it
// is the shared null.
const rapidjson::Value& JsonUtils::getArray(const rapidjson::Value& value, const std::string& name)
{
    return isArray(value, name) ? member(value, name) : sharedNull();
}

const rapidjson::Value& JsonUtils::getArray(const rapidjson::Value& value, unsigned int index)
{
    return isArray(value, index) ? element(value, index) : sharedNull();
}

bool JsonUtils::isObject(const rapidjson::Value& value)
{
    return value.IsObject();
}
bool JsonUtils::isObject(const rapidjson::Value& value, const std::string& name)
{
    return test(value, name, kIsObject);
}
bool JsonUtils::isObject(const rapidjson::Value& value, unsigned int index)
{
    return test(value, index, kIsObject);
}

// Falling back to null lets reads be nested: getIntValue(getObject(v, "a"), "b", 0) gives 0 when
// "a" is missing, with no check in between.
const rapidjson::Value& JsonUtils::getObject(const rapidjson::Value& value, const std::string& name)
{
    return isObject(value, name) ? member(value, name) : sharedNull();
}

const rapidjson::Value& JsonUtils::getObject(const rapidjson::Value& value, unsigned int index)
{
    return isObject(value, index) ? element(value, index) : sharedNull();
}

std::vector<const rapidjson::Value*> JsonUtils::getObjectElements(const rapidjson::Value& array,
                                                                  const std::string& listName)
{
    std::vector<const rapidjson::Value*> objects;
    // GetArray and Size below assert an array, so other kinds, the shared null included, must
    // leave here; they do so without a log line.
    if (!array.IsArray()) {
        return objects;
    }
    for (const rapidjson::Value& element : array.GetArray()) {
        if (element.IsObject()) {
            // These are pointers into the array, not copies, so they hold only while the array
            // lives unchanged.
            objects.push_back(&element);
        }
    }
    // Three objects among five entries log "2 of 5". An empty array logs nothing.
    if (objects.size() < array.Size()) {
        platform::AndroidLog::getInstance().write(
            platform::AndroidLog::PRIORITY_WARN, "JsonUtils",
            "\"" + listName + "\": " + std::to_string(array.Size() - objects.size()) + " of " +
                std::to_string(array.Size()) + " entries are not objects and were skipped");
    }
    return objects;
}

bool JsonUtils::isInt(const rapidjson::Value& value, const std::string& name)
{
    return test(value, name, kIsInt);
}
bool JsonUtils::isInt(const rapidjson::Value& value, unsigned int index)
{
    return test(value, index, kIsInt);
}
// Nothing is narrowed or rounded: 3000000000 and 5.0 both give the default.
int JsonUtils::getIntValue(const rapidjson::Value& value, const std::string& name, int defaultValue)
{
    return get(value, name, defaultValue, kIsInt, [](const rapidjson::Value& v) { return v.GetInt(); });
}
int JsonUtils::getIntValue(const rapidjson::Value& value, unsigned int index, int defaultValue)
{
    return get(value, index, defaultValue, kIsInt, [](const rapidjson::Value& v) { return v.GetInt(); });
}

bool JsonUtils::isInt64(const rapidjson::Value& value, const std::string& name)
{
    return test(value, name, kIsInt64);
}
bool JsonUtils::isInt64(const rapidjson::Value& value, unsigned int index)
{
    return test(value, index, kIsInt64);
}
std::int64_t JsonUtils::getInt64Value(const rapidjson::Value& value, const std::string& name, std::int64_t defaultValue)
{
    return get(value, name, defaultValue, kIsInt64, [](const rapidjson::Value& v) { return v.GetInt64(); });
}
std::int64_t JsonUtils::getInt64Value(const rapidjson::Value& value, unsigned int index, std::int64_t defaultValue)
{
    return get(value, index, defaultValue, kIsInt64, [](const rapidjson::Value& v) { return v.GetInt64(); });
}

bool JsonUtils::isUInt(const rapidjson::Value& value, const std::string& name)
{
    return test(value, name, kIsUInt);
}
bool JsonUtils::isUInt(const rapidjson::Value& value, unsigned int index)
{
    return test(value, index, kIsUInt);
}
// A negative number gives the default instead of wrapping to a large value.
unsigned int JsonUtils::getUIntValue(const rapidjson::Value& value, const std::string& name, unsigned int defaultValue)
{
    return get(value, name, defaultValue, kIsUInt, [](const rapidjson::Value& v) { return v.GetUint(); });
}
unsigned int JsonUtils::getUIntValue(const rapidjson::Value& value, unsigned int index, unsigned int defaultValue)
{
    return get(value, index, defaultValue, kIsUInt, [](const rapidjson::Value& v) { return v.GetUint(); });
}

bool JsonUtils::isUInt64(const rapidjson::Value& value, const std::string& name)
{
    return test(value, name, kIsUInt64);
}
bool JsonUtils::isUInt64(const rapidjson::Value& value, unsigned int index)
{
    return test(value, index, kIsUInt64);
}
// Needed for integers above 9223372036854775807, which IsInt64 refuses.
std::uint64_t JsonUtils::getUInt64Value(const rapidjson::Value& value, const std::string& name,
                                        std::uint64_t defaultValue)
{
    return get(value, name, defaultValue, kIsUInt64, [](const rapidjson::Value& v) { return v.GetUint64(); });
}
std::uint64_t JsonUtils::getUInt64Value(const rapidjson::Value& value, unsigned int index, std::uint64_t defaultValue)
{
    return get(value, index, defaultValue, kIsUInt64, [](const rapidjson::Value& v) { return v.GetUint64(); });
}

bool JsonUtils::isBool(const rapidjson::Value& value, const std::string& name)
{
    return test(value, name, kIsBool);
}
bool JsonUtils::isBool(const rapidjson::Value& value, unsigned int index)
{
    return test(value, index, kIsBool);
}
// Only the JSON literals true and false count; 1 or "true" gives the default.
bool JsonUtils::getBoolValue(const rapidjson::Value& value, const std::string& name, bool defaultValue)
{
    return get(value, name, defaultValue, kIsBool, [](const rapidjson::Value& v) { return v.GetBool(); });
}
bool JsonUtils::getBoolValue(const rapidjson::Value& value, unsigned int index, bool defaultValue)
{
    return get(value, index, defaultValue, kIsBool, [](const rapidjson::Value& v) { return v.GetBool(); });
}

bool JsonUtils::isDouble(const rapidjson::Value& value, const std::string& name)
{
    return test(value, name, isDoubleOrInt);
}
bool JsonUtils::isDouble(const rapidjson::Value& value, unsigned int index)
{
    return test(value, index, isDoubleOrInt);
}
// Test and reader must stay a pair: doubleOrInt calls GetInt on whatever is not a double, which is
// valid only after isDoubleOrInt has passed.
double JsonUtils::getDoubleValue(const rapidjson::Value& value, const std::string& name, double defaultValue)
{
    return get(value, name, defaultValue, isDoubleOrInt, doubleOrInt);
}
double JsonUtils::getDoubleValue(const rapidjson::Value& value, unsigned int index, double defaultValue)
{
    return get(value, index, defaultValue, isDoubleOrInt, doubleOrInt);
}

bool JsonUtils::isString(const rapidjson::Value& value, const std::string& name)
{
    return test(value, name, kIsString);
}
bool JsonUtils::isString(const rapidjson::Value& value, unsigned int index)
{
    return test(value, index, kIsString);
}
// A number is not turned into text but gives the default, which is returned whole even if it
// contains a NUL.
std::string JsonUtils::getStringValue(const rapidjson::Value& value, const std::string& name,
                                      const std::string& defaultValue)
{
    return get(value, name, defaultValue, kIsString, stringUpToNul);
}
std::string JsonUtils::getStringValue(const rapidjson::Value& value, unsigned int index,
                                      const std::string& defaultValue)
{
    return get(value, index, defaultValue, kIsString, stringUpToNul);
}

} // namespace core
} // namespace zf
