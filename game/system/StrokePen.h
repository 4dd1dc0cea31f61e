#pragma once

#include "platform/base/Color.h"
#include "platform/physics/PhysicsMaterial.h"

#include <string>
#include <utility>
#include <vector>

// What a drawn line takes from its pen: look, width and body material. Made without
// arguments it is the grey pencil of category 1.
class StrokePen {
public:
    StrokePen();
    StrokePen(int index, std::string name, std::vector<platform::Color4F> colors, float width, int category,
              const platform::PhysicsMaterial& material, std::string texture);

    int getIndex() const { return _index; }
    const std::string& getName() const { return _name; }
    // Never empty; an empty list given to the constructor becomes the pencil's grey.
    const std::vector<platform::Color4F>& getColors() const { return _colors; }
    // The full width of the line in points.
    float getWidth() const { return _width; }
    int getCategory() const { return _category; }
    const platform::PhysicsMaterial& getMaterial() const { return _material; }
    // A file under "res/pen_texture/".
    const std::string& getTexture() const { return _texture; }

private:
    int _index;
    std::string _name;
    std::vector<platform::Color4F> _colors;
    float _width;
    int _category;
    platform::PhysicsMaterial _material;
    std::string _texture;
};
