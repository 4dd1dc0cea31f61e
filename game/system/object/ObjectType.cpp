/*
 * Answers by membership in a short fixed list, so a new falling kind counts only once it is added
 * there.
 */
#include "game/system/object/ObjectType.h"

#include <algorithm>
#include <array>

namespace object {

bool isDynamicType(Type type)
{
    static constexpr std::array<Type, 5> dynamicTypes {DYNAMIC_BOX, DYNAMIC_CIRCLE, DYNAMIC_TRIANGLE, DYNAMIC_DROID,
                                                       DYNAMIC_PE_WRAPPED};
    return std::find(dynamicTypes.begin(), dynamicTypes.end(), type) != dynamicTypes.end();
}

} // namespace object
