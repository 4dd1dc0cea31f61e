/*
 * Stores the given festival packs in a new response through init and gives access to the first
 * one.
 */
#include "select/standin/ServiceFestivalInfoResponse.h"

#include "select/standin/FestivalPackData.h"

#include <new>

ServiceFestivalInfoResponse* ServiceFestivalInfoResponse::create(const platform::Vector<FestivalPackData*>& packs)
{
    auto* response = new (std::nothrow) ServiceFestivalInfoResponse();
    return platform::autoreleaseIfInitialized(response, response != nullptr && response->init(packs));
}

bool ServiceFestivalInfoResponse::init(const platform::Vector<FestivalPackData*>& packs)
{
    _packs = packs;
    return true;
}

FestivalPackData* ServiceFestivalInfoResponse::getPackData() const
{
    // The empty check comes first because at(0) needs an element to exist.
    return _packs.empty() ? nullptr : _packs.at(0);
}
