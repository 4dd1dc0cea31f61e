/*
 * Stores a pen's values unchecked; the constructor without arguments delegates to the full one,
 * giving a complete pen even when no data is loaded.
 */
#include "pen/Pen.h"

Pen::Pen()
    : Pen(0, 16.0f, "pencil", 1, {platform::Color4F(0.47f, 0.47f, 0.47f, 1.0f)},
          platform::PhysicsMaterial(0.2283f, 0.2381f, 0.4367f), "Ink_Pencil.png")
{
}

Pen::Pen(int index, float radius, const std::string& name, int category, const std::vector<platform::Color4F>& colors,
         const platform::PhysicsMaterial& material, const std::string& texture)
    : _index(index), _name(name), _colors(colors), _radius(radius), _category(category), _material(material),
      _texture(texture)
{
}
