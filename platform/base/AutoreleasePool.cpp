#include "platform/base/AutoreleasePool.h"

#include "platform/base/Ref.h"

#include <algorithm>

namespace platform {

AutoreleasePool& AutoreleasePool::getInstance()
{
    static AutoreleasePool pool;
    return pool;
}

AutoreleasePool::~AutoreleasePool()
{
    while (!_objects.empty()) {
        drain();
    }
}

void AutoreleasePool::addObject(Ref* object)
{
    _objects.push_back(object);
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

void AutoreleasePool::drain()
{
    std::vector<Ref*> releasing;
    releasing.swap(_objects);
    for (Ref* object : releasing) {
        object->release();
    }
}

} // namespace platform
