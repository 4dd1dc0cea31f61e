/*
 * Adds only its own KIND to SnowBlock, whose createBlock templates build the object through the
 * private constructor, hence the friend declaration.
 */
#pragma once

#include "game/system/object/SnowBlock.h"

// The big snow block.
class ChristmasSnowBig : public SnowBlock {
public:
    static const Kind KIND;

    static ChristmasSnowBig* create() { return createBlock<ChristmasSnowBig>(); }
    static ChristmasSnowBig* create(const rapidjson::Value& entry) { return createBlock<ChristmasSnowBig>(entry); }

private:
    friend class SnowBlock;
    ChristmasSnowBig() : SnowBlock(KIND) {}
};
