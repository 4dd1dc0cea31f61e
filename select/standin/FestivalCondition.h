/*
 * Pairs a condition type with whether it is met. Both are set once through create and have no
 * setter, so a changed outcome needs a new object.
 */
#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

// One pre-condition of a festival pack.
class FestivalCondition : public platform::Ref, private zf::core::Uncopyable {
public:
    enum Type : int {
        APP_VERSION = 0,
        CLEARED_STAGES = 1,
        GAME_PLATFORM = 2,
    };

    static FestivalCondition* create(Type type, bool satisfied);

    Type getType() const { return _type; }
    bool isSatisfied() const { return _satisfied; }

private:
    FestivalCondition() = default;
    bool init(Type type, bool satisfied);

    Type _type = APP_VERSION;
    bool _satisfied = false;
};
