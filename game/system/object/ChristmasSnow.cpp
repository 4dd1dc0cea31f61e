/*
 * Supplies the type, resource names and bitmask set that the ChristmasSnow constructor hands to
 * its SnowBlock base.
 */
#include "game/system/object/ChristmasSnow.h"

#include "game/system/PhysicsBitmaskConstants.h"

const SnowBlock::Kind ChristmasSnow::KIND {object::CHRISTMAS_SNOW, "res/physics/christmas_snow.plist",
                                           "christmas_snow.png", "christmas_snow",
                                           &PhysicsBitmaskConstants::ChristmasSnow};
