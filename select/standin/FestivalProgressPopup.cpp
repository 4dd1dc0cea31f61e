/*
 * Creates the popup without a callback and stores the pack and count. A null pack is accepted, so
 * getPackData() can return null. The reference taken in initWithPack is given back by the
 * destructor.
 */
#include "select/standin/FestivalProgressPopup.h"

#include "select/standin/FestivalPackData.h"

#include <new>

FestivalProgressPopup* FestivalProgressPopup::create(FestivalPackData* pack, int clearedCount)
{
    auto* popup = new (std::nothrow) FestivalProgressPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithPack(pack, clearedCount));
}

FestivalProgressPopup::~FestivalProgressPopup()
{
    platform::safeRelease(_pack);
}

bool FestivalProgressPopup::initWithPack(FestivalPackData* pack, int clearedCount)
{
    if (!initWithCallback(nullptr)) {
        return false;
    }
    platform::assignRetained(_pack, pack);
    _clearedCount = clearedCount;
    return true;
}
