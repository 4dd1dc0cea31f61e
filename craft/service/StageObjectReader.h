#pragma once

#include "craft/service/RemoteStageInformation.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <string>
#include <vector>

// Reads the stage and builder objects of the user-stage web API. A member counts only
// with its JSON type (ids are strings, counts 32-bit integers, flags true or false);
// anything else, and a value that is no object, gives the defaults.
class StageObjectReader {
public:
    // The most records one list or pickup group keeps; the rest of an answer is dropped.
    static constexpr std::size_t MAX_RECORDS = 1000;

    StageObjectReader() = delete;

    using EntryReader = stage::remote::Information (*)(const rapidjson::Value& entry);

    static stage::remote::Information readStage(const rapidjson::Value& stage);
    // A stage object with the builder given beside it instead of its own "user".
    static stage::remote::Information readStageWithBuilder(const rapidjson::Value& stage, const rapidjson::Value& user);
    static player::Information readBuilder(const rapidjson::Value& user);
    // A record from each element of an array in order, at most MAX_RECORDS; an element
    // that is no object is skipped (and logged under the list's name), a value that is no
    // array gives none.
    static std::vector<stage::remote::Information>
    readStages(const rapidjson::Value& stages, const std::string& listName, EntryReader readEntry = &readStage);
};
