/*
 * Adds only KIND to SnowBlock, whose createBlock templates build the object through the private
 * constructor, hence the friend declaration.
 */
#pragma once

#include "game/system/object/SnowBlock.h"

// The small snow block.
class ChristmasSnow : public SnowBlock {
public:
    static const Kind KIND;

    static ChristmasSnow* create() { return createBlock<ChristmasSnow>(); }
    static ChristmasSnow* create(const rapidjson::Value& entry) { return createBlock<ChristmasSnow>(entry); }

private:
    friend class SnowBlock;
    ChristmasSnow() : SnowBlock(KIND) {}
};
