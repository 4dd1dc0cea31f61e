/*
 * Supplies the do-nothing default that classes inherit unless they override it.
 */
#include "game/system/object/IObjectInfo.h"

void IObjectInfo::setType(object::Type) {}
