/*
 * Copies the trial flag and play count from the settings store once; one play already counted
 * leaves 3 - 1 = 2.
 */
#include "pen/trial/PenTrialData.h"

#include "app/common/UserDefaultUtil.h"

#include <new>

PenTrialData* PenTrialData::create()
{
    auto* trial = new (std::nothrow) PenTrialData();
    return platform::autoreleaseIfInitialized(trial, trial != nullptr && trial->init());
}

bool PenTrialData::init()
{
    _enabled = UserDefaultUtil::isOnTrialPen();
    _count = TRIAL_PLAYS - UserDefaultUtil::getCountForPenTrial();
    return true;
}
