#include "platform/base/AutoreleasePool.h"

#include "platform/base/Ref.h"

#include <algorithm>

namespace platform {

AutoreleasePool::~AutoreleasePool()
{
    while (!_objects.empty()) {
        drain();
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

void AutoreleasePool::drain()
{
    // What the releases autorelease goes into the spare list's room, so the next frame's
    // objects fit without the list growing again.
    std::vector<Ref*> releasing = std::move(_spare);
    releasing.swap(_objects);
    for (Ref* object : releasing) {
        object->release();
    }
    releasing.clear();
    _spare = std::move(releasing);
}

} // namespace platform
