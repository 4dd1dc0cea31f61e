/*
 * Keeps the list of festival packs that create receives and offers it whole or by its first entry.
 * create fills the list through the private init before it returns the object.
 */
#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector.h"

class FestivalPackData;

// The festival packs of an answer.
class ServiceFestivalInfoResponse : public platform::Ref, private zf::core::Uncopyable {
public:
    static ServiceFestivalInfoResponse* create(const platform::Vector<FestivalPackData*>& packs);

    // The first pack, or null.
    FestivalPackData* getPackData() const;
    const platform::Vector<FestivalPackData*>& getPacks() const { return _packs; }

private:
    ServiceFestivalInfoResponse() = default;
    bool init(const platform::Vector<FestivalPackData*>& packs);

    platform::Vector<FestivalPackData*> _packs;
};
