#pragma once

#include "platform/base/Color.h"
#include "platform/physics/PhysicsMaterial.h"

#include <string>
#include <vector>

// One pen: the look of a drawn line (colours, stroke radius, texture) and the material
// of its body. Made without arguments it is the grey pencil of category 1.
class Pen {
public:
    Pen();
    Pen(int index, float radius, const std::string& name, int category, const std::vector<platform::Color4F>& colors,
        const platform::PhysicsMaterial& material, const std::string& texture);

    int getIndex() const { return _index; }
    // The category's prefix, then "_" and the colour type when it has one.
    const std::string& getName() const { return _name; }
    // One colour, or seven for the rainbow pen.
    const std::vector<platform::Color4F>& getColors() const { return _colors; }
    float getRadius() const { return _radius; }
    int getCategory() const { return _category; }
    const platform::PhysicsMaterial& getMaterial() const { return _material; }
    const std::string& getTexture() const { return _texture; }

private:
    int _index;
    std::string _name;
    std::vector<platform::Color4F> _colors;
    float _radius;
    int _category;
    platform::PhysicsMaterial _material;
    std::string _texture;
};
