#pragma once

#include "festival/data/FestivalCondition.h"

#include <string>

// Met when the running app is at least the dotted version "value"; never for an empty one.
class FestivalVersionCondition : public FestivalCondition {
public:
    static FestivalVersionCondition* create(const rapidjson::Value& json);

    bool isSatisfied() const override;
    const std::string& getVersion() const { return _version; }

protected:
    bool init(const rapidjson::Value& json) override;

private:
    FestivalVersionCondition() = default;

    std::string _version;
};
