#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector.h"

#include <rapidjson/document.h>

// One condition of a festival, evaluated anew at every call.
class FestivalCondition : public platform::Ref, private zf::core::Uncopyable {
public:
    enum Type : int {
        APP_VERSION = 0,
        CLEARED_STAGES = 1,
        GAME_PLATFORM = 2,
        NONE = 3,
    };

    // The kind that "type" names; null for any other type.
    static FestivalCondition* create(const rapidjson::Value& json);
    // The conditions of a JSON array, those of unknown types left out.
    static platform::Vector<FestivalCondition*> createList(const rapidjson::Value& array);

    ~FestivalCondition() override = default;

    Type getType() const { return _type; }
    virtual bool isSatisfied() const = 0;

protected:
    FestivalCondition() = default;
    virtual bool init(const rapidjson::Value& json);

private:
    Type _type = NONE;
};
