/*
 * Draws a set of stage cards off screen and hands back the result as a texture, or writes it to a
 * PNG. create() makes the cards first, works out the picture size from them and the cover, places
 * everything under one root node, and renders that root by hand into a render texture. save()
 * builds on create() and passes its callback on to the file write, or calls it itself when there
 * is no texture.
 */
#include "select/standin/StageListShareImage.h"

#include "game/scene/ImageUtil.h"
#include "game/scene/StageData.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/storage/FileUtils.h"
#include "ui/GraphPaper.h"
#include "ui/LevelCard.h"

#include <cmath>

platform::RenderTexture* StageListShareImage::create(stage::Area area, const std::vector<int>& stages)
{
    platform::Vector<LevelCard*> cards;
    for (int number : stages) {
        LevelCard* card = LevelCard::create(StageData::create(stage::Information(area, number)), LevelCard::Type(0));
        // One card that cannot be made gives up the whole picture, so a stage is never silently
        // left out.
        if (card == nullptr) {
            return nullptr;
        }
        cards.pushBack(card);
    }
    if (cards.empty()) {
        return nullptr;
    }
    // A missing cover is tolerated: its size stays zero, so no strip is reserved for it and the
    // cards move up.
    platform::Sprite* cover = platform::Sprite::createWithSpriteFrameName(COVER);
    const platform::Size coverSize = cover != nullptr ? cover->getContentSize() : platform::Size();
    const platform::Size cardSize = cards.at(0)->getContentSize();
    const int rows = rowCount(cards.size());
    // There is a gap on both outer sides as well as between cards, hence one more gap than cards.
    // Seven cards take 3 rows: 4 gaps of 40 across add 160 to the width, and 4 gaps down add 160
    // to the height. The width is that of three columns even for a single card.
    const platform::Size size(COLUMNS * cardSize.width + (COLUMNS + 1) * GAP,
                              rows * cardSize.height + (rows + 1) * GAP + coverSize.height);

    platform::Node* root = platform::Node::create();
    root->setContentSize(size);
    if (GraphPaper* paper = GraphPaper::create(size, GraphPaper::STANDARD)) {
        root->addChild(paper);
    }
    for (std::size_t j = 0; j < cards.size(); ++j) {
        const auto column = static_cast<float>(j % COLUMNS);
        const auto row = static_cast<float>(j / COLUMNS);
        // Rows are counted from the top while y grows upwards, so the row distance is subtracted
        // from the height below the cover. Card 4 lands in column 1, row 1, the middle of the
        // second row.
        cards.at(j)->setPosition(platform::Vec2(cardSize.width / 2 + GAP + (cardSize.width + GAP) * column,
                                                size.height - coverSize.height
                                                    - (cardSize.height / 2 + GAP + (cardSize.height + GAP) * row)));
        root->addChild(cards.at(j));
    }
    if (cover != nullptr) {
        cover->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        // The top left corner sits 20 in from both edges. The cover's lower edge thus reaches 20
        // into the 40 gap above the first row and leaves 20 free.
        cover->setPosition(platform::Vec2(COVER_INSET, size.height - COVER_INSET));
        root->addChild(cover);
    }
    // Rounded up so that a fractional size does not cut off the last row or column of pixels.
    platform::RenderTexture* texture = platform::RenderTexture::create(static_cast<int>(std::ceil(size.width)),
                                                                       static_cast<int>(std::ceil(size.height)));
    if (texture == nullptr) {
        return nullptr;
    }
    texture->begin();
    // The root belongs to no scene, so it has to be visited here, between begin() and end(), for
    // its drawing to land in the texture.
    root->visit(platform::Renderer::getInstance(), platform::AffineTransform::IDENTITY,
                platform::Node::FLAGS_TRANSFORM_DIRTY);
    texture->end();
    return texture;
}

void StageListShareImage::save(stage::Area area, const std::vector<int>& stages, const Callback& done)
{
    platform::RenderTexture* texture = create(area, stages);
    if (texture == nullptr) {
        // Calling an empty std::function throws, so the callback is checked first.
        if (done) {
            done(nullptr, platform::FileUtils::getInstance()->getWritablePath() + ImageUtil::SHARE_IMAGE_NAME);
        }
        return;
    }
    texture->saveToFile(ImageUtil::SHARE_IMAGE_NAME, platform::Image::Format::PNG, true, done);
}
