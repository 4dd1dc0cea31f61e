/*
 * Builds a solid rectangle on the shape node that PrimitiveObject provides, and gives it a box
 * body of the same size. Both factories lead to initWithSize, which needs initShape to succeed
 * before it draws or attaches anything. The body is measured from the content size, so rebuilding
 * it later picks up the size of that moment.
 */
#include "game/system/object/Box.h"

#include "game/system/StagePhysicsConstants.h"
#include "platform/physics/PhysicsBody.h"

#include <new>

Box* Box::create(const platform::Size& size, bool dynamic)
{
    auto* box = new (std::nothrow) Box();
    return autoreleaseIfInitialized(box, box != nullptr && box->initWithSize(size, dynamic));
}

Box* Box::create(const rapidjson::Value& entry)
{
    // Allocated before the entry is read, because entryIsDynamic is asked of the object itself.
    auto* box = new (std::nothrow) Box();
    if (box == nullptr) {
        return nullptr;
    }
    const bool built = box->initWithSize(StageJson::readSize(entry, "size"), box->entryIsDynamic(entry));
    Box* result = autoreleaseIfInitialized(box, built);
    // Placement is applied only to a box that was fully built; a failed one comes back as null.
    if (result != nullptr) {
        result->applyPlacement(entry);
    }
    return result;
}

bool Box::initWithSize(const platform::Size& size, bool dynamic)
{
    if (!initShape(size, dynamic)) {
        return false;
    }
    getShapeNode()->drawSolidRect(platform::Vec2::ZERO, {size.width, size.height}, shapeColor());
    generatePhysicsBody();
    return true;
}

void Box::generatePhysicsBody()
{
    attachStaticBody(platform::PhysicsBody::createBox(getContentSize(), OBJECT_MATERIAL, platform::Vec2::ZERO, false));
}

void Box::setPhysicsBody(platform::PhysicsBody* body)
{
    if (body == nullptr) {
        PrimitiveObject::setPhysicsBody(nullptr);
        return;
    }
    body->removeAllShapes();
    body->removeFromWorld();
    generatePhysicsBody();
}

void Box::toJson(StageJson::Writer& writer)
{
    writeScaledSizeEntry(writer);
}
