#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zf {
namespace core {

// Typed reads of a parsed JSON value that never fail: a missing member, an index
// past the end or a member of another type answers false or gives the caller's default.
class JsonUtils {
public:
    static bool hasMember(const rapidjson::Value& value, const std::string& name);
    static bool hasMember(const rapidjson::Value& value, unsigned int index);

    static bool isArray(const rapidjson::Value& value);
    static bool isArray(const rapidjson::Value& value, const std::string& name);
    static bool isArray(const rapidjson::Value& value, unsigned int index);
    // The member itself, or a shared null value that callers never modify.
    static const rapidjson::Value& getArray(const rapidjson::Value& value, const std::string& name);
    static const rapidjson::Value& getArray(const rapidjson::Value& value, unsigned int index);

    static bool isObject(const rapidjson::Value& value);
    static bool isObject(const rapidjson::Value& value, const std::string& name);
    static bool isObject(const rapidjson::Value& value, unsigned int index);
    static const rapidjson::Value& getObject(const rapidjson::Value& value, const std::string& name);
    static const rapidjson::Value& getObject(const rapidjson::Value& value, unsigned int index);
    // The elements of an array that are objects, in order; none for a value that is no array.
    // The other elements are skipped, with one line in the log naming the list.
    static std::vector<const rapidjson::Value*> getObjectElements(const rapidjson::Value& array,
                                                                  const std::string& listName);

    static bool isInt(const rapidjson::Value& value, const std::string& name);
    static bool isInt(const rapidjson::Value& value, unsigned int index);
    static int getIntValue(const rapidjson::Value& value, const std::string& name, int defaultValue);
    static int getIntValue(const rapidjson::Value& value, unsigned int index, int defaultValue);

    static bool isInt64(const rapidjson::Value& value, const std::string& name);
    static bool isInt64(const rapidjson::Value& value, unsigned int index);
    static std::int64_t getInt64Value(const rapidjson::Value& value, const std::string& name,
                                      std::int64_t defaultValue);
    static std::int64_t getInt64Value(const rapidjson::Value& value, unsigned int index, std::int64_t defaultValue);

    static bool isUInt(const rapidjson::Value& value, const std::string& name);
    static bool isUInt(const rapidjson::Value& value, unsigned int index);
    static unsigned int getUIntValue(const rapidjson::Value& value, const std::string& name, unsigned int defaultValue);
    static unsigned int getUIntValue(const rapidjson::Value& value, unsigned int index, unsigned int defaultValue);

    static bool isUInt64(const rapidjson::Value& value, const std::string& name);
    static bool isUInt64(const rapidjson::Value& value, unsigned int index);
    static std::uint64_t getUInt64Value(const rapidjson::Value& value, const std::string& name,
                                        std::uint64_t defaultValue);
    static std::uint64_t getUInt64Value(const rapidjson::Value& value, unsigned int index, std::uint64_t defaultValue);

    static bool isBool(const rapidjson::Value& value, const std::string& name);
    static bool isBool(const rapidjson::Value& value, unsigned int index);
    static bool getBoolValue(const rapidjson::Value& value, const std::string& name, bool defaultValue);
    static bool getBoolValue(const rapidjson::Value& value, unsigned int index, bool defaultValue);

    // A floating-point number, or one that fits a 32-bit signed int.
    static bool isDouble(const rapidjson::Value& value, const std::string& name);
    static bool isDouble(const rapidjson::Value& value, unsigned int index);
    static double getDoubleValue(const rapidjson::Value& value, const std::string& name, double defaultValue);
    static double getDoubleValue(const rapidjson::Value& value, unsigned int index, double defaultValue);

    static bool isString(const rapidjson::Value& value, const std::string& name);
    static bool isString(const rapidjson::Value& value, unsigned int index);
    // The characters up to the first NUL.
    static std::string getStringValue(const rapidjson::Value& value, const std::string& name,
                                      const std::string& defaultValue);
    static std::string getStringValue(const rapidjson::Value& value, unsigned int index,
                                      const std::string& defaultValue);
};

} // namespace core
} // namespace zf
