#pragma once

#include <vector>

namespace platform {

class Ref;

// Holds one reference per autorelease() call until drain(), which the director
// calls at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance()
    {
        static AutoreleasePool pool;
        return pool;
    }
    // Releases what it still holds, so nothing autoreleased outlives the process's end.
    ~AutoreleasePool();

    void addObject(Ref* object) { _objects.push_back(object); }
    bool contains(const Ref* object) const;
    // Releases every object added so far. Objects autoreleased during the drain stay
    // for the next one.
    void drain();
    std::size_t size() const { return _objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> _objects;
    // Emptied storage of the last drain, kept for the one after.
    std::vector<Ref*> _spare;
};

} // namespace platform
