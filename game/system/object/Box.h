#pragma once

#include "game/system/object/PrimitiveObject.h"

// A grey box, fixed or falling once the stage starts.
class Box : public PrimitiveObject {
public:
    static Box* create(const platform::Size& size, bool dynamic);
    // From a stage JSON entry; null when it cannot be built.
    static Box* create(const rapidjson::Value& entry);

    // A fresh static box body of the current content size on the shape node.
    void generatePhysicsBody();
    // A body given here is emptied and taken out of the world, and a fresh body for the
    // current size replaces it; null removes the body.
    void setPhysicsBody(platform::PhysicsBody* body) override;
    void toJson(StageJson::Writer& writer) override;

private:
    Box() : PrimitiveObject(object::BOX, object::DYNAMIC_BOX) {}
    bool initWithSize(const platform::Size& size, bool dynamic);
};
