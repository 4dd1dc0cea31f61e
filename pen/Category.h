#pragma once

#include "platform/physics/PhysicsMaterial.h"

#include <string>

// One pen category: what the player buys or unlocks. It fixes the stroke radius, the
// colour opacity and the physics material of all its pens.
class Category {
public:
    // When the pen shop may show the hint of a category that is not yet available.
    enum class HintCondition : int {
        ALWAYS = 0,
        OWNED_CATEGORIES = 1,
        AREA_PLAYABLE = 2,
    };

    Category(int index, const std::string& prefix, int coin, float opacity, float radius,
             const platform::PhysicsMaterial& material, int sortNumber, bool isSpecial, HintCondition hintCondition,
             int hintValue);

    int getIndex() const { return _index; }
    const std::string& getPrefix() const { return _prefix; }
    int getCoin() const { return _coin; }
    float getOpacity() const { return _opacity; }
    float getRadius() const { return _radius; }
    const platform::PhysicsMaterial& getMaterial() const { return _material; }
    int getSortNumber() const { return _sortNumber; }
    bool isSpecial() const { return _isSpecial; }
    HintCondition getHintCondition() const { return _hintCondition; }
    int getHintValue() const { return _hintValue; }

private:
    int _index;
    std::string _prefix;
    int _coin;
    float _opacity;
    float _radius;
    platform::PhysicsMaterial _material;
    int _sortNumber;
    bool _isSpecial;
    HintCondition _hintCondition;
    int _hintValue;
};
