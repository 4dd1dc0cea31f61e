#pragma once

#include "game/system/json/StageJson.h"
#include "game/system/object/IObjectInfo.h"

#include <rapidjson/document.h>

#include <string>

// One object's stage JSON entry as text, and a parsed entry to build from.
inline std::string entryOf(IObjectInfo* object)
{
    rapidjson::StringBuffer buffer;
    StageJson::Writer writer(buffer);
    object->toJson(writer);
    return buffer.GetString();
}

inline rapidjson::Document parseEntry(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}
