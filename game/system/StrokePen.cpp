/*
 * Fills in a pen's values; the default constructor hands the pencil's values to the full one, so
 * both pass the same colour check.
 */
#include "game/system/StrokePen.h"

namespace {
const platform::Color4F PENCIL_GREY(0.47f, 0.47f, 0.47f, 1.0f);
}

StrokePen::StrokePen()
    : StrokePen(0, "pencil", {PENCIL_GREY}, 16.0f, 1, platform::PhysicsMaterial(0.2283f, 0.2381f, 0.4367f),
                "Ink_Pencil.png")
{
}

StrokePen::StrokePen(int index, std::string name, std::vector<platform::Color4F> colors, float width, int category,
                     const platform::PhysicsMaterial& material, std::string texture)
    : _index(index), _name(std::move(name)), _colors(std::move(colors)), _width(width), _category(category),
      _material(material), _texture(std::move(texture))
{
    // Guarantees at least one colour after construction, even for an empty list.
    if (_colors.empty()) {
        _colors.push_back(PENCIL_GREY);
    }
}
