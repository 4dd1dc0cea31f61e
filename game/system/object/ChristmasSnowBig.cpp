/*
 * Supplies the type, resource names and bitmask set that the ChristmasSnowBig constructor hands to
 * its SnowBlock base class.
 */
#include "game/system/object/ChristmasSnowBig.h"

#include "game/system/PhysicsBitmaskConstants.h"

const SnowBlock::Kind ChristmasSnowBig::KIND {object::CHRISTMAS_SNOW_BIG, "res/physics/christmas_snowbig.plist",
                                              "christmas_snowbig.png", "christmas_snowbig",
                                              &PhysicsBitmaskConstants::ChristmasSnowBig};
