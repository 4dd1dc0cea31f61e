#pragma once

#include "game/system/object/PrimitiveObject.h"

// A grey triangle with its apex at the top middle, fixed or falling once the stage starts.
class Triangle : public PrimitiveObject {
public:
    static Triangle* create(const platform::Size& size, bool dynamic);
    static Triangle* create(const rapidjson::Value& entry);

    void toJson(StageJson::Writer& writer) override;

private:
    Triangle() : PrimitiveObject(object::TRIANGLE, object::DYNAMIC_TRIANGLE) {}
    bool initWithSize(const platform::Size& size, bool dynamic);
};
