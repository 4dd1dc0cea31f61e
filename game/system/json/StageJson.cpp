/*
 * Reads and writes single values of the stage JSON with one set of limits. The readers find a key
 * with findMember, and those for reals share clampedNumber, so a caller gets either its default or
 * a finite, bounded value. readScale stands apart: it reports a bad value instead of replacing it.
 * The writers for reals all end in writeReal, and the member writers need an object already open
 * on the Writer, since they start with a key.
 */
#include "game/system/json/StageJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// A finite number clamped to the stage limits, or the default.
float clampedNumber(const rapidjson::Value& value, float defaultValue)
{
    if (!value.IsNumber()) {
        return defaultValue;
    }
    const double number = value.GetDouble();
    // The clamp would pass a NaN through, so this test comes first.
    if (!std::isfinite(number)) {
        return defaultValue;
    }
    const double limit = StageJson::MAX_MAGNITUDE;
    // Clamped as a double, before narrowing: 250000 becomes 100000, and 1e300 never meets the
    // float cast, where it would be out of range.
    return static_cast<float>(std::clamp(number, -limit, limit));
}

// The number at an index of an array value, clamped; the default when absent.
float arrayReal(const rapidjson::Value* array, unsigned int index, float defaultValue)
{
    // A short array fills up with defaults: [5] read as a point gives x 5 and y 0.
    if (array == nullptr || !array->IsArray() || index >= array->Size()) {
        return defaultValue;
    }
    return clampedNumber((*array)[index], defaultValue);
}

template <typename Word>
Word wordAt(const char* text)
{
    Word word;
    // Copied bytewise because the characters need not be aligned for a Word.
    std::memcpy(&word, text, sizeof word);
    return word;
}

// Whether the first length characters agree. Names of 4 to 16 characters, nearly all,
// are compared as two words that overlap in the middle: their first and their last.
bool sameCharacters(const char* a, const char* b, std::size_t length)
{
    if (length >= 4 && length <= 8) {
        using Word = std::uint32_t;
        // For length 6 the words cover characters 0 to 3 and 2 to 5; for length 4 both are the
        // same word. Shorter names go to memcmp, as a 4-byte read would run past them.
        return wordAt<Word>(a) == wordAt<Word>(b) && wordAt<Word>(a + length - 4) == wordAt<Word>(b + length - 4);
    }
    if (length > 8 && length <= 16) {
        using Word = std::uint64_t;
        // Length 11 compares characters 0 to 7 and 3 to 10.
        return wordAt<Word>(a) == wordAt<Word>(b) && wordAt<Word>(a + length - 8) == wordAt<Word>(b + length - 8);
    }
    return std::memcmp(a, b, length) == 0;
}

} // namespace

const rapidjson::Value* StageJson::findMember(const rapidjson::Value& entry, std::string_view key)
{
    if (!entry.IsObject()) {
        return nullptr;
    }
    const std::size_t length = key.size();
    for (const auto& member : entry.GetObject()) {
        // Lengths must match first: sameCharacters reads that many characters from both sides.
        if (member.name.GetStringLength() == length && sameCharacters(member.name.GetString(), key.data(), length)) {
            return &member.value;
        }
    }
    return nullptr;
}

float StageJson::ceilTenth(float value)
{
    // 12.34 becomes 123.4, 124, then 12.4; a negative -1.25 goes up to -1.2.
    return std::ceil(value * 10.0f) / 10.0f;
}

float StageJson::ceilHundredth(float value)
{
    return std::ceil(value * 100.0f) / 100.0f;
}

void StageJson::writeReal(Writer& writer, float value)
{
    // A negative zero is written as 0: read back, "-0" is the integer 0 and the text would change.
    const double written = std::isfinite(value) && value != 0.0f ? static_cast<double>(value) : 0.0;
    char text[32];
    // Six significant digits are kept, so 123.4567 is written as 123.457; the longest results,
    // such as -1.17549e-38, fit well within 32 characters.
    const int length = std::snprintf(text, sizeof text, "%g", written);
    // RawValue takes the characters as they are, where the Writer's Double would choose its own
    // digits.
    writer.RawValue(text, static_cast<std::size_t>(length), rapidjson::kNumberType);
}

void StageJson::writeRealMember(Writer& writer, const char* key, float value)
{
    writer.Key(key);
    writeReal(writer, value);
}

void StageJson::writeIntMember(Writer& writer, const char* key, int value)
{
    writer.Key(key);
    writer.Int(value);
}

void StageJson::writeBoolMember(Writer& writer, const char* key, bool value)
{
    writer.Key(key);
    writer.Bool(value);
}

void StageJson::writeStringMember(Writer& writer, const char* key, const std::string& value)
{
    writer.Key(key);
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

void StageJson::writePointMember(Writer& writer, const char* key, const platform::Vec2& point)
{
    writer.Key(key);
    writer.StartArray();
    writeReal(writer, point.x);
    writeReal(writer, point.y);
    writer.EndArray();
}

void StageJson::writeSizeMember(Writer& writer, const platform::Size& size)
{
    writer.Key("size");
    writer.StartArray();
    writeReal(writer, ceilTenth(size.width));
    writeReal(writer, ceilTenth(size.height));
    writer.EndArray();
}

// Writes members only: the caller starts and ends the object, and can add the kind's own members
// after these.
void StageJson::writeBoxMembers(Writer& writer, int type, const platform::Vec2& position, const platform::Size& size,
                                float rotation)
{
    writeIntMember(writer, "type", type);
    writePointMember(writer, "position", position);
    writeSizeMember(writer, size);
    writeRealMember(writer, "rotation", rotation);
}

int StageJson::readInt(const rapidjson::Value& entry, std::string_view key, int defaultValue)
{
    const rapidjson::Value* value = findMember(entry, key);
    // IsInt is false for 3.0 and for values beyond int, so those give the default.
    return value != nullptr && value->IsInt() ? value->GetInt() : defaultValue;
}

bool StageJson::readBool(const rapidjson::Value& entry, std::string_view key, bool defaultValue)
{
    const rapidjson::Value* value = findMember(entry, key);
    return value != nullptr && value->IsBool() ? value->GetBool() : defaultValue;
}

std::string StageJson::readString(const rapidjson::Value& entry, std::string_view key)
{
    const rapidjson::Value* value = findMember(entry, key);
    // Up to a first NUL, like every other string the game reads.
    return value != nullptr && value->IsString() ? std::string(value->GetString()) : std::string();
}

float StageJson::readReal(const rapidjson::Value& entry, std::string_view key, float defaultValue)
{
    const rapidjson::Value* value = findMember(entry, key);
    return value == nullptr ? defaultValue : clampedNumber(*value, defaultValue);
}

float StageJson::readArrayReal(const rapidjson::Value& entry, std::string_view key, unsigned int index,
                               float defaultValue)
{
    return arrayReal(findMember(entry, key), index, defaultValue);
}

platform::Vec2 StageJson::readPoint(const rapidjson::Value& entry, std::string_view key)
{
    // One lookup serves both elements; a missing key leaves the array null and arrayReal answers 0
    // twice.
    const rapidjson::Value* array = findMember(entry, key);
    return {arrayReal(array, 0, 0.0f), arrayReal(array, 1, 0.0f)};
}

platform::Size StageJson::readSize(const rapidjson::Value& entry, std::string_view key)
{
    const rapidjson::Value* array = findMember(entry, key);
    return {arrayReal(array, 0, 0.0f), arrayReal(array, 1, 0.0f)};
}

StageJson::ScaleState StageJson::readScale(const rapidjson::Value& entry, std::string_view key, float* scale)
{
    const rapidjson::Value* value = findMember(entry, key);
    if (value == nullptr) {
        return ScaleState::MISSING;
    }
    if (!value->IsNumber() || !std::isfinite(value->GetDouble()) || value->GetDouble() <= 0.0) {
        return ScaleState::INVALID;
    }
    const auto accepted = static_cast<float>(std::min(value->GetDouble(), static_cast<double>(MAX_SCALE)));
    // A tiny positive double such as 1e-50 rounds to 0 as a float, so the range is tested again
    // after narrowing.
    if (accepted <= 0.0f) {
        return ScaleState::INVALID;
    }
    *scale = accepted;
    return ScaleState::VALID;
}
