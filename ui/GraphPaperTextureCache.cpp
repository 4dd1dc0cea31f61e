/*
 * Turns a paper's size, spacing and type into the path of a PNG file, which is also the paper's
 * key in the engine's texture cache. get prefers the texture of a write under way and otherwise
 * loads the file, while the set overloads return a sprite at once and leave the saving to the
 * background.
 */
#include "ui/GraphPaperTextureCache.h"

#include "platform/render/Image.h"
#include "platform/render/ImageFileWriter.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/storage/FileUtils.h"

#include <cstdio>
#include <memory>

using namespace platform;

namespace {
Sprite* linearlyFiltered(Sprite* sprite)
{
    if (sprite != nullptr) {
        sprite->getTexture()->setAntiAliasTexParameters();
    }
    return sprite;
}

Sprite* loadSprite(const std::string& path)
{
    return FileUtils::getInstance()->isFileExist(path) ? linearlyFiltered(Sprite::create(path)) : nullptr;
}
} // namespace

GraphPaperTextureCache* GraphPaperTextureCache::getInstance()
{
    static GraphPaperTextureCache instance;
    return &instance;
}

std::string GraphPaperTextureCache::getKey(const Size& size, int spacing, GraphPaper::Type type) const
{
    char key[64];
    // Widths 480.2 and 480.9 share a key. Four 32-bit values of up to 11 characters each make at
    // most 49 characters with the fixed ones, so the buffer is large enough.
    std::snprintf(key, sizeof key, "gp%d_%d_%d_%d", static_cast<int>(size.width), static_cast<int>(size.height),
                  spacing, static_cast<int>(type));
    return key;
}

std::string GraphPaperTextureCache::getFilePath(const std::string& key) const
{
    return FileUtils::getInstance()->getWritablePath() + key + ".png";
}

Sprite* GraphPaperTextureCache::get(const std::string& key) const
{
    const std::string path = getFilePath(key);
    ImageFileWriter* writer = ImageFileWriter::getInstance();
    // The pixels of a file on its way are already in the texture cache.
    Texture2D* writing = writer->isWriting(path) ? TextureCache::getInstance()->getTextureForKey(path) : nullptr;
    if (writing != nullptr) {
        return linearlyFiltered(Sprite::createWithTexture(writing));
    }
    // Loading before the write has ended could read a half-written file.
    writer->waitUntilWritten(path);
    return loadSprite(path);
}

bool GraphPaperTextureCache::exists(const std::string& key) const
{
    // This makes and drops a sprite, loading the file if need be, so it costs as much as get.
    return get(key) != nullptr;
}

Sprite* GraphPaperTextureCache::set(const std::string& key, Image* picture)
{
    if (picture == nullptr) {
        return nullptr;
    }
    const std::string path = getFilePath(key);
    Texture2D* texture = TextureCache::getInstance()->addImage(picture, path);
    if (texture == nullptr) {
        return nullptr;
    }
    // These are read before takeData empties the picture. Inside the call below, the order in
    // which the arguments are evaluated would not be fixed.
    const int width = picture->getWidth();
    const int height = picture->getHeight();
    const bool premultiplied = picture->isPremultiplied();
    ImageFileWriter::getInstance()->write(picture->takeData(), width, height, premultiplied, path, false);
    return linearlyFiltered(Sprite::createWithTexture(texture));
}

Sprite* GraphPaperTextureCache::set(const std::string& key, RenderTexture* texture)
{
    if (texture == nullptr) {
        return nullptr;
    }
    texture->getTexture()->setAntiAliasTexParameters();
    Sprite* drawn = Sprite::createWithTexture(texture->getTexture());
    if (drawn == nullptr) {
        return nullptr;
    }
    drawn->setFlippedY(true);
    // Held until the pixels are read, or until the queued read is dropped unrun.
    drawn->retain();
    // The pointer takes over the retain above. Copies of the callback share it, so the release
    // runs once, when the last copy goes.
    const std::shared_ptr<Sprite> held(drawn, [](Sprite* sprite) { sprite->release(); });
    texture->saveToFileInBackground(key + ".png", true, [held](Texture2D* cached) {
        Node* parent = held->getParent();
        Sprite* shown =
            parent != nullptr && cached != nullptr ? linearlyFiltered(Sprite::createWithTexture(cached)) : nullptr;
        if (shown != nullptr) {
            // The position is read at the moment of the swap, so a shift made since the drawing
            // carries over.
            shown->setPosition(held->getPosition());
            shown->setName(held->getName());
            parent->addChild(shown, held->getLocalZOrder());
            // held still owns a reference, so leaving the parent does not destroy the old sprite
            // here.
            held->removeFromParent();
        }
    });
    return drawn;
}
