/*
 * Keeps two second counts at 0 or above, both on creation and on each step: a start of (-5, 1)
 * becomes (0, 1), and one countDown() then gives (0, 0), which counts as ended.
 */
#include "select/standin/FestivalRemainData.h"

#include <algorithm>
#include <new>

FestivalRemainData* FestivalRemainData::create(int secondsToBegin, int secondsToEnd)
{
    auto* data = new (std::nothrow) FestivalRemainData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init(secondsToBegin, secondsToEnd));
}

bool FestivalRemainData::init(int secondsToBegin, int secondsToEnd)
{
    _secondsToBegin = std::max(0, secondsToBegin);
    _secondsToEnd = std::max(0, secondsToEnd);
    return true;
}

void FestivalRemainData::countDown()
{
    _secondsToBegin = std::max(0, _secondsToBegin - 1);
    _secondsToEnd = std::max(0, _secondsToEnd - 1);
}
