#include "platform/base/Ref.h"

#include "platform/base/AutoreleasePool.h"

#include <cassert>

namespace platform {

Ref::~Ref() = default;

void Ref::retain()
{
    assert(_referenceCount > 0 && "retain on a freed object");
    ++_referenceCount;
}

void Ref::release()
{
    assert(_referenceCount > 0 && "release on a freed object");
    if (--_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

} // namespace platform
