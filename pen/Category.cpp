/*
 * Stores the values of a category exactly as given; nothing is checked or clamped, so scaling and
 * limits are up to the caller.
 */
#include "pen/Category.h"

Category::Category(int index, const std::string& prefix, int coin, float opacity, float radius,
                   const platform::PhysicsMaterial& material, int sortNumber, bool isSpecial,
                   HintCondition hintCondition, int hintValue)
    : _index(index), _prefix(prefix), _coin(coin), _opacity(opacity), _radius(radius), _material(material),
      _sortNumber(sortNumber), _isSpecial(isSpecial), _hintCondition(hintCondition), _hintValue(hintValue)
{
}
