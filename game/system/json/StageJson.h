#pragma once

#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <string_view>

// The number forms and limits of the stage JSON, shared by every kind's reader and writer.
// Reals are written with "%g" from single precision; reads give the default for a missing
// or mistyped key and keep every number finite and within the stage limits.
class StageJson {
public:
    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

    // Largest magnitude a read number keeps; larger ones are clamped to it.
    static constexpr float MAX_MAGNITUDE = 100000.0f;
    // Scales are accepted in (0, MAX_SCALE]; larger ones are clamped to it.
    static constexpr float MAX_SCALE = 100.0f;
    // Most objects one stage holds; later entries are skipped.
    static constexpr unsigned int MAX_OBJECTS = 1000;
    // Most points one stroke entry holds.
    static constexpr unsigned int MAX_STROKE_POINTS = 4000;

    StageJson() = delete;

    // Rounded up in single precision: ceil(v * 10) / 10 and ceil(v * 100) / 100.
    static float ceilTenth(float value);
    static float ceilHundredth(float value);

    // A real in "%g" form; a value that is not finite is written as 0.
    static void writeReal(Writer& writer, float value);
    static void writeRealMember(Writer& writer, const char* key, float value);
    static void writeIntMember(Writer& writer, const char* key, int value);
    static void writeBoolMember(Writer& writer, const char* key, bool value);
    static void writeStringMember(Writer& writer, const char* key, const std::string& value);
    static void writePointMember(Writer& writer, const char* key, const platform::Vec2& point);
    // "size" rounded up to tenths.
    static void writeSizeMember(Writer& writer, const platform::Size& size);
    // "type", "position", "size" and "rotation", in that order: the members of every boxed kind.
    static void writeBoxMembers(Writer& writer, int type, const platform::Vec2& position, const platform::Size& size,
                                float rotation);

    // The value of the entry's first member of that name; null when the entry is not an
    // object or has no such member.
    static const rapidjson::Value* findMember(const rapidjson::Value& entry, std::string_view key);
    static int readInt(const rapidjson::Value& entry, std::string_view key, int defaultValue);
    static bool readBool(const rapidjson::Value& entry, std::string_view key, bool defaultValue);
    static std::string readString(const rapidjson::Value& entry, std::string_view key);
    // A JSON integer or real, clamped to ±MAX_MAGNITUDE.
    static float readReal(const rapidjson::Value& entry, std::string_view key, float defaultValue);
    // A two-element array [x, y]; each missing or mistyped element is 0.
    static platform::Vec2 readPoint(const rapidjson::Value& entry, std::string_view key);
    static platform::Size readSize(const rapidjson::Value& entry, std::string_view key);
    // The number at an index of an array member, clamped; defaultValue when absent.
    static float readArrayReal(const rapidjson::Value& entry, std::string_view key, unsigned int index,
                               float defaultValue);

    enum class ScaleState { MISSING, VALID, INVALID };
    // A scale key: MISSING leaves scale untouched; VALID writes a value in (0, MAX_SCALE];
    // a present key that is not a positive finite number is INVALID and its object skipped.
    static ScaleState readScale(const rapidjson::Value& entry, std::string_view key, float* scale);
};
