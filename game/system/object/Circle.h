#pragma once

#include "game/system/object/PrimitiveObject.h"

// A grey disc, fixed or falling once the stage starts.
class Circle : public PrimitiveObject {
public:
    static Circle* create(float radius, bool dynamic);
    static Circle* create(const rapidjson::Value& entry);

    using PrimitiveObject::setScale;
    // A circle scales uniformly, by the larger factor.
    void setScale(float scaleX, float scaleY) override;
    void toJson(StageJson::Writer& writer) override;
    float getRadius() const { return _radius; }

private:
    Circle() : PrimitiveObject(object::CIRCLE, object::DYNAMIC_CIRCLE) {}
    bool initWithRadius(float radius, bool dynamic);

    float _radius = 0.0f;
};
