/*
 * Gives setType() a default that ignores the type passed.
 */
#include "game/system/IObjectInfo.h"

void IObjectInfo::setType(object::Type) {}
