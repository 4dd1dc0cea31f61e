#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

// Whether a lent trial pen is in force and how many plays it has left, as the settings
// store says at creation; it does not follow later changes.
class PenTrialData : public platform::Ref, private zf::core::Uncopyable {
public:
    static constexpr int TRIAL_PLAYS = 3;

    static PenTrialData* create();
    ~PenTrialData() override = default;

    bool isEnabled() const { return _enabled; }
    int getCount() const { return _count; }

private:
    PenTrialData() = default;
    bool init();

    bool _enabled = false;
    int _count = 0;
};
