#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"

#include <list>

namespace platform {
class Node;
}

// The editor's registry of placed objects, balls and spline anchors, newest first. It
// does not retain them; registering takes the object's physics body away.
class StageMakeMediator : public platform::Ref, private zf::core::Uncopyable {
public:
    // A stage holds at most this many counted objects.
    static constexpr int OBJECT_LIMIT = 100;

    static StageMakeMediator* create();

    void addManagedObjects(platform::Node* node);
    // The first entry of that node; nothing when there is none.
    void removeManagedObjects(platform::Node* node);
    void clearManagedObjects() { _managedObjects.clear(); }
    std::list<platform::Node*> getManagedObjects() const { return _managedObjects; }
    // The registered nodes that are neither a ball nor a spline anchor.
    int getManagedObjectsCount() const;
    // The newest registered node containing the scene point; null when none does.
    platform::Node* getContainsObject(const platform::Vec2& point) const;
    // Whether the node's unit outline, mapped to the scene, contains the point (edges
    // included); a curved bar decides by its own bar.
    static bool containsPoint(platform::Node* node, const platform::Vec2& point);

private:
    StageMakeMediator() = default;

    std::list<platform::Node*> _managedObjects;
};
