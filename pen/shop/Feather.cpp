/*
 * Ties a pen's sprite to its category atlas: the atlas is added before a frame is looked up by
 * name, and _holdsAtlas records that one removal is owed. Creation, a change of pen and
 * destruction share this pair of steps, so adds and removals stay balanced.
 */
#include "pen/shop/Feather.h"

#include "app/common/SpriteFrameManager.h"
#include "pen/PenFactory.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"

#include <new>

Feather* Feather::create(const Pen& pen)
{
    auto* feather = new (std::nothrow) Feather();
    return platform::autoreleaseIfInitialized(feather, feather != nullptr && feather->initWithPen(pen));
}

Feather::Feather() : _pen(PenFactory::create(1, 0)) {}

Feather::~Feather()
{
    releaseAtlas();
}

void Feather::holdAtlas(int category)
{
    SpriteFrameManager::getInstance()->addPenSpriteFrames(category);
    _holdsAtlas = true;
}

void Feather::releaseAtlas()
{
    if (_holdsAtlas) {
        SpriteFrameManager::getInstance()->removePenSpriteFrames(_pen.getCategory());
        _holdsAtlas = false;
    }
}

bool Feather::initWithPen(const Pen& pen)
{
    _pen = pen;
    holdAtlas(pen.getCategory());
    if (!initWithSpriteFrameName(PenFactory::getPenFileName(pen.getIndex()))) {
        releaseAtlas();
        return false;
    }
    setAnchorPoint(PenFactory::getCategoryAnchorPoint(pen.getCategory()));
    return true;
}

void Feather::changeFeather(const Pen& pen)
{
    // Must come before _pen is overwritten: the release takes the category from _pen, so after the
    // assignment it would remove the new category's atlas and leave the old one held.
    releaseAtlas();
    _pen = pen;
    holdAtlas(pen.getCategory());
    if (platform::SpriteFrame* frame = platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(
            PenFactory::getPenFileName(pen.getIndex()))) {
        setSpriteFrame(frame);
    }
    setAnchorPoint(PenFactory::getCategoryAnchorPoint(pen.getCategory()));
}
