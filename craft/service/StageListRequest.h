#pragma once

#include "craft/service/CraftRequest.h"

#include <string>

// A user-stage request for one list of stages: term type, sort, offset and limit, for
// some requests led by a level area or a builder's id.
class StageListRequest : public CraftRequest {
public:
    enum Params : int { UNIQUE_USER_ID = 0, TERM_TYPE, SORT, OFFSET, LIMIT, DIFFICULTY_TYPE, USER_ID };

    // What leads the list parameters.
    enum class Lead { NONE, DIFFICULTY_TYPE, USER_ID };

    struct Values {
        int difficultyType = 0;
        std::string userId;
        int termType = 0;
        int sort = 0;
        int offset = 0;
        int limit = 0;
    };

    // The lead member first, then "term_type", "sort", "offset" and "limit".
    std::string getJson() const override;
    std::string keyFromParams(Params params) const;
    const Values& getValues() const { return _values; }

protected:
    StageListRequest(const char* path, PlayerIdRule rule, Lead lead) : _path(path), _rule(rule), _lead(lead) {}

    bool initWithValues(const Values& values);
    // The members of a cached JSON; missing or mistyped ones give 0 and the empty text.
    static Values valuesFromJson(const rapidjson::Value& json);

private:
    std::string _path;
    PlayerIdRule _rule;
    Lead _lead;
    Values _values;
};
