/*
 * Draws levels, stage cards and single sprite frames into textures, writes them as PNG files and
 * loads saved clear images back as sprites. Each picture is built as a node tree, drawn once into
 * a texture of its own size and passed to save. A step that fails leaves the texture null, and
 * save still reports that to the callback. The share pictures go to two fixed file names, so a
 * later one takes the place of an earlier one under the same name.
 */
#include "game/scene/ImageUtil.h"

#include "app/common/SpriteFrameManager.h"
#include "game/scene/StageImageNode.h"
#include "game/system/Level.h"
#include "game/system/line/UserLineView.h"
#include "pen/PenFactory.h"
#include "pen/shop/ActiveFeather.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/FileUtils.h"
#include "player/data/UserDataManager.h"
#include "service/share/LevelCardForShare.h"

#include <cctype>
#include <cstdio>

using namespace platform;

std::string ImageUtil::getClearImageName(const stage::Information& stage)
{
    char name[64];
    // Area and stage are stored from 0, so area 0, stage 4 gives "cleared_area_1_stage_5.png". Two
    // ints of at most 11 characters each bring the text to 46, which fits the buffer.
    std::snprintf(name, sizeof(name), "cleared_area_%d_stage_%d.png", stage.area + 1, stage.stage + 1);
    return name;
}

std::string ImageUtil::getFestivalClearImageName(int festivalId, const std::string& stageId)
{
    // The id comes from the server: it may only name a file in the writable folder.
    std::string safeId = stageId;
    for (char& c : safeId) {
        // The cast is needed because isalnum is undefined for negative char values, which bytes
        // above 127 can be. An id of "a/b.1" becomes "a_b_1", so it cannot add a folder to the
        // path.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') {
            c = '_';
        }
    }
    return "cleared_festival_" + std::to_string(festivalId) + "_stage_" + safeId + ".png";
}

std::string ImageUtil::getRecentClearImageName()
{
    return FileUtils::getInstance()->getWritablePath() + CLEAR_IMAGE_NAME;
}

std::string ImageUtil::getRecentShareImageName()
{
    return FileUtils::getInstance()->getWritablePath() + SHARE_IMAGE_NAME;
}

Sprite* ImageUtil::createAntialiasedImage(const std::string& path)
{
    if (!FileUtils::getInstance()->isFileExist(path)) {
        return nullptr;
    }
    Sprite* sprite = Sprite::create(path);
    if (sprite != nullptr) {
        sprite->getTexture()->setAntiAliasTexParameters();
    }
    return sprite;
}

Sprite* ImageUtil::createClearImage(const stage::Information& stage)
{
    return createAntialiasedImage(FileUtils::getInstance()->getWritablePath() + getClearImageName(stage));
}

Sprite* ImageUtil::createFestivalClearImage(int festivalId, const std::string& stageId)
{
    return createAntialiasedImage(FileUtils::getInstance()->getWritablePath() +
                                  getFestivalClearImageName(festivalId, stageId));
}

void ImageUtil::addFeatherOfLevel(StageImageNode* node, Level* level)
{
    UserLineView* drawer = level->getLineDrawer();
    // A level without a line drawer, or a drawer without a pen figure, leaves the node as it was.
    // The level itself must not be null.
    auto* feather = drawer != nullptr ? drawer->getFeather() : nullptr;
    // A pen figure that has faded out stays out of the picture.
    if (feather != nullptr && feather->getOpacity() != 0) {
        node->setFeather(feather->getPen().getIndex(), feather->getPosition());
    }
}

RenderTexture* ImageUtil::renderAtOwnSize(Node* node)
{
    // The size is cut to whole pixels, so a width of 100.7 gives 100.
    const Size& size = node->getContentSize();
    RenderTexture* texture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (texture != nullptr) {
        texture->begin();
        // The node is in no running scene, so it is visited by hand between begin and end. The
        // identity matrix stands in for a parent's transform, and the dirty flag has the node's
        // own transforms worked out for this pass.
        node->visit(Renderer::getInstance(), AffineTransform::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
        texture->end();
    }
    return texture;
}

RenderTexture* ImageUtil::createImageRenderTexture(StageImageNode* picture, Level* level)
{
    // The given picture itself is changed: it loses its paper and may gain the pen figure, and it
    // stays that way after the call.
    picture->removeGraphPaper();
    addFeatherOfLevel(picture, level);
    return renderAtOwnSize(picture);
}

void ImageUtil::save(RenderTexture* texture, const std::string& fileName, const Callback& done)
{
    // With nothing to write, the callback runs before save returns, with a null texture and the
    // path the file would have had. Callers can therefore pass on a failed rendering without a
    // check of their own.
    if (texture == nullptr) {
        if (done) {
            done(nullptr, FileUtils::getInstance()->getWritablePath() + fileName);
        }
        return;
    }
    // The render texture reloads the cached texture of the path before calling back.
    texture->saveToFile(fileName, Image::Format::PNG, true, done);
}

void ImageUtil::saveStageClearShareImage(Level* level, GraphPaper::Type type, const Callback& done)
{
    const int category = PenFactory::create(UserDataManager::getInstance()->getPenIndex()).getCategory();
    // The pen's frames are loaded before the node is built and dropped in the callback below. The
    // two calls must stay paired for the same category.
    SpriteFrameManager::getInstance()->addPenSpriteFrames(category);
    RenderTexture* texture = nullptr;
    if (StageImageNode* node = StageImageNode::create(level)) {
        node->setGraphPaper(type);
        node->setLogo(StageImageNode::SHARE_COVER);
        addFeatherOfLevel(node, level);
        texture = renderAtOwnSize(node);
    }
    // This lambda is never empty, so save calls it even for a null texture and the pen frames are
    // removed on failure too. It holds a copy of done because it can run after this function has
    // returned, and done itself may be empty.
    save(texture, CLEAR_IMAGE_NAME, [category, done](RenderTexture* written, const std::string& path) {
        SpriteFrameManager::getInstance()->removePenSpriteFrames(category);
        if (done) {
            done(written, path);
        }
    });
}

void ImageUtil::saveCraftStageShareImage(Level* level, const Callback& done)
{
    RenderTexture* texture = nullptr;
    if (StageImageNode* node = StageImageNode::create(level)) {
        node->setGraphPaper(GraphPaper::Type(0));
        node->setLogo(StageImageNode::SHARE_COVER);
        texture = renderAtOwnSize(node);
    }
    save(texture, SHARE_IMAGE_NAME, done);
}

void ImageUtil::saveStaticShareImage(const std::string& spriteFrameName, const Callback& done)
{
    RenderTexture* texture = nullptr;
    if (Sprite* sprite = Sprite::createWithSpriteFrameName(spriteFrameName)) {
        const Size& size = sprite->getContentSize();
        // Half the size puts the sprite in the middle of the texture: 200 by 100 gives (100, 50).
        sprite->setPosition(Vec2(size.width / 2.0f, size.height / 2.0f));
        texture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        if (texture != nullptr) {
            texture->begin();
            sprite->visit(Renderer::getInstance(), AffineTransform::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
            texture->end();
        }
    }
    save(texture, SHARE_IMAGE_NAME, done);
}

int ImageUtil::stageListRowCount(std::size_t stageCount)
{
    // Zero is handled apart because the unsigned count less one would wrap round. Otherwise the
    // division rounds up: 3 stages give 1 row, 4 give 2 and 7 give 3.
    return stageCount == 0 ? 0 : static_cast<int>((stageCount - 1) / STAGE_LIST_COLUMNS) + 1;
}

RenderTexture* ImageUtil::createStageListShareImage(stage::Area area, const std::vector<int>& stages)
{
    platform::Vector<LevelCard*> cards;
    for (int number : stages) {
        LevelCard* card = LevelCardForShare::create(stage::Information(area, number), LevelCard::SMALL);
        if (card == nullptr) {
            // One card that cannot be made gives up the whole picture, so a shared list never
            // lacks a stage.
            return nullptr;
        }
        cards.pushBack(card);
    }
    // This also guards the layout below, which takes the first card's size for every card.
    if (cards.empty()) {
        return nullptr;
    }
    Sprite* cover = Sprite::createWithSpriteFrameName(STAGE_LIST_COVER);
    const Size coverSize = cover != nullptr ? cover->getContentSize() : Size();
    const Size cardSize = cards.at(0)->getContentSize();
    const int rows = stageListRowCount(cards.size());
    // The width is that of three columns even for a single card. Four cards of 200 by 150 take 2
    // rows: 3 * 200 + 4 * 40 = 760 wide, and 2 * 150 + 3 * 40 = 420 high plus the cover.
    const Size size(STAGE_LIST_COLUMNS * cardSize.width + (STAGE_LIST_COLUMNS + 1) * STAGE_LIST_GAP,
                    rows * cardSize.height + (rows + 1) * STAGE_LIST_GAP + coverSize.height);
    Node* root = Node::create();
    root->setContentSize(size);
    // The paper is added first so that the cards and the cover are drawn over it; without it the
    // picture is still made.
    if (GraphPaper* paper = GraphPaper::create(size, GraphPaper::STANDARD)) {
        root->addChild(paper);
    }
    for (std::size_t j = 0; j < cards.size(); ++j) {
        const auto column = static_cast<float>(j % STAGE_LIST_COLUMNS);
        const auto row = static_cast<float>(j / STAGE_LIST_COLUMNS);
        // Rows run downwards while y grows upwards, hence the subtraction from the height. With
        // 200 by 150 cards, index 4 is column 1, row 1: x is 100 + 40 + 240 = 380, and y lies 75 +
        // 40 + 190 = 305 below the cover's band.
        cards.at(j)->setPosition(
            Vec2(cardSize.width / 2 + STAGE_LIST_GAP + (cardSize.width + STAGE_LIST_GAP) * column,
                 size.height - coverSize.height -
                     (cardSize.height / 2 + STAGE_LIST_GAP + (cardSize.height + STAGE_LIST_GAP) * row)));
        root->addChild(cards.at(j));
    }
    if (cover != nullptr) {
        // Anchored at its top left corner, the cover hangs 20 from the left and top edges. It thus
        // reaches 20 into the 40 gap above the first row and stays clear of the cards.
        cover->setAnchorPoint(Vec2(0.0f, 1.0f));
        cover->setPosition(Vec2(STAGE_LIST_COVER_INSET, size.height - STAGE_LIST_COVER_INSET));
        root->addChild(cover);
    }
    return renderAtOwnSize(root);
}

void ImageUtil::saveStageListShareImage(stage::Area area, const std::vector<int>& stages, const Callback& done)
{
    save(createStageListShareImage(area, stages), SHARE_IMAGE_NAME, done);
}
