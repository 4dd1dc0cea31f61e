/*
 * Stands between callers and the sprite frame cache's lookup by name, and notes each name whose
 * lookup gives null. The caller still gets the real lookup's result. Names gather in one shared
 * list, in order and with repeats, until someone empties it.
 */
#include "tests/gallery/FramesNotFound.h"

#include "platform/render/SpriteFrameCache.h"

namespace gallery_test {

std::vector<std::string>& framesNotFound()
{
    static std::vector<std::string> names;
    return names;
}

} // namespace gallery_test

// platform::SpriteFrameCache::getSpriteFrameByName(const std::string&) const, as linked.
#define LOOKUP _ZNK8platform16SpriteFrameCache20getSpriteFrameByNameERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
#define JOIN(prefix, name) prefix##name
// The extra step expands LOOKUP before pasting; JOIN alone would paste the word LOOKUP itself.
#define WITH(prefix, name) JOIN(prefix, name)

extern "C" platform::SpriteFrame* WITH(__real_, LOOKUP)(const platform::SpriteFrameCache* cache, const std::string& name);

extern "C" platform::SpriteFrame* WITH(__wrap_, LOOKUP)(const platform::SpriteFrameCache* cache, const std::string& name)
{
    platform::SpriteFrame* frame = WITH(__real_, LOOKUP)(cache, name);
    if (frame == nullptr) {
        gallery_test::framesNotFound().push_back(name);
    }
    return frame;
}
