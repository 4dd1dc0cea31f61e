/*
 * Draws a level over its grid paper into an off-screen texture and hands that texture over to be
 * saved as a picture.
 */
#include "game/scene/ClearImageWriter.h"

#include "game/system/Level.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileUtils.h"
#include "ui/GraphPaper.h"

void ClearImageWriter::saveStageClearShareImage(Level* level, int graphPaperType, const Callback& callback)
{
    const platform::Size size = level->getContentSize();
    platform::RenderTexture* texture =
        platform::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (texture == nullptr) {
        if (callback) {
            // No texture means nothing is drawn, yet the callback still runs, at once, with null
            // and the path the picture would have had.
            callback(nullptr, getRecentClearImageName());
        }
        return;
    }
    GraphPaper* paper = GraphPaper::create(size, static_cast<GraphPaper::Type>(graphPaperType));
    texture->beginWithClear(1.0f, 1.0f, 1.0f, 1.0f);
    platform::Renderer* renderer = platform::Renderer::getInstance();
    // The paper is drawn before the level so that the level lies on top; without paper the level
    // stands on the white clear colour.
    if (paper != nullptr) {
        paper->visit(renderer, platform::AffineTransform::IDENTITY, platform::Node::FLAGS_TRANSFORM_DIRTY);
    }
    // The level as it stands, its own origin on the texture's.
    level->visit(renderer, level->getParentToNodeTransform(), platform::Node::FLAGS_TRANSFORM_DIRTY);
    texture->end();
    texture->saveToFile(CLEAR_IMAGE_NAME, platform::Image::Format::PNG, true, callback);
}

std::string ClearImageWriter::getRecentClearImageName()
{
    return platform::FileUtils::getInstance()->getWritablePath() + CLEAR_IMAGE_NAME;
}
