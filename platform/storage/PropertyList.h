#pragma once

#include "platform/base/Value.h"

#include <string>

namespace platform {

// XML property lists: <dict>, <array>, <string>, <integer>, <real>, <true/>,
// <false/>; <date> and <data> read as their text. Integers beyond 32 bits read
// as doubles. Anything malformed reads as an empty container.
class PropertyList {
public:
    static ValueMap mapFromString(const std::string& xml);
    // False, leaving map alone, when the text is not a property list holding a dictionary.
    static bool readMap(const std::string& xml, ValueMap& map);
    static ValueVector vectorFromString(const std::string& xml);
    // Files are found through FileUtils::fullPathForFilename.
    static ValueMap mapFromFile(const std::string& filename);
    static ValueVector vectorFromFile(const std::string& filename);

    // Dictionary keys are written sorted; null values have no XML form and are left out.
    static std::string toXml(const ValueMap& map);
    static std::string toXml(const ValueVector& vector);
    // Atomic replace of the file at path (see FileUtils::writeStringToFile).
    static bool writeToFile(const ValueMap& map, const std::string& path);
    static bool writeToFile(const ValueVector& vector, const std::string& path);
};

} // namespace platform
