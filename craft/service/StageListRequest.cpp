/*
 * Holds the values of one list query and writes them out twice, as request parameters and as a
 * JSON object. The lead chosen at construction decides in both whether a level area, a builder's
 * id or neither comes first. valuesFromJson turns such an object back into values, so that a
 * cached request can be rebuilt.
 */
#include "craft/service/StageListRequest.h"

#include "core/JsonUtils.h"

#include <map>

using zf::core::JsonUtils;

bool StageListRequest::initWithValues(const Values& values)
{
    if (!initFrame(_path, _rule)) {
        return false;
    }
    _values = values;
    // Only the lead's own value is added; with Lead::NONE both the area and the builder's id stay
    // in _values and reach neither the parameters nor the JSON.
    if (_lead == Lead::DIFFICULTY_TYPE) {
        addParam(keyFromParams(DIFFICULTY_TYPE), _values.difficultyType);
    } else if (_lead == Lead::USER_ID) {
        addParam(keyFromParams(USER_ID), _values.userId);
    }
    addParam(keyFromParams(TERM_TYPE), _values.termType);
    addParam(keyFromParams(SORT), _values.sort);
    addParam(keyFromParams(OFFSET), _values.offset);
    addParam(keyFromParams(LIMIT), _values.limit);
    return true;
}

StageListRequest::Values StageListRequest::valuesFromJson(const rapidjson::Value& json)
{
    // Both lead members are read, since a static method can't know the lead; the one that getJson
    // left out falls back to 0 or the empty text.
    Values values;
    values.difficultyType = JsonUtils::getIntValue(json, "difficulty_type", 0);
    values.userId = JsonUtils::getStringValue(json, "user_id", "");
    values.termType = JsonUtils::getIntValue(json, "term_type", 0);
    values.sort = JsonUtils::getIntValue(json, "sort", 0);
    values.offset = JsonUtils::getIntValue(json, "offset", 0);
    values.limit = JsonUtils::getIntValue(json, "limit", 0);
    return values;
}

std::string StageListRequest::getJson() const
{
    // A key changed here must change in valuesFromJson too, or a rebuilt request would silently
    // get that member's default.
    return compactObject([this](JsonWriter& writer) {
        if (_lead == Lead::DIFFICULTY_TYPE) {
            writeInt(writer, "difficulty_type", _values.difficultyType);
        } else if (_lead == Lead::USER_ID) {
            writeString(writer, "user_id", _values.userId);
        }
        writeInt(writer, "term_type", _values.termType);
        writeInt(writer, "sort", _values.sort);
        writeInt(writer, "offset", _values.offset);
        writeInt(writer, "limit", _values.limit);
    });
}

std::string StageListRequest::keyFromParams(Params params) const
{
    static const std::map<Params, std::string> keys = {{UNIQUE_USER_ID, UNIQUE_USER_ID_KEY},
                                                       {TERM_TYPE, "term_type"},
                                                       {SORT, "sort"},
                                                       {OFFSET, "offset"},
                                                       {LIMIT, "limit"},
                                                       {DIFFICULTY_TYPE, "difficulty_type"},
                                                       {USER_ID, "user_id"}};
    const auto found = keys.find(params);
    return found != keys.end() ? found->second : std::string();
}
