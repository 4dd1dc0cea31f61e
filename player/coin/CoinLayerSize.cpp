/*
 * Turns a size type into a size, asking the level or window source on each call.
 */
#include "player/coin/CoinLayerSize.h"

#include "app/common/WindowUtil.h"
#include "platform/scene/Director.h"

namespace coin_layer {

platform::Size sizeFor(int sizeType)
{
    return sizeType == 0 ? WindowUtil::getLevelSize() : platform::Director::getInstance()->getWinSize();
}

} // namespace coin_layer
