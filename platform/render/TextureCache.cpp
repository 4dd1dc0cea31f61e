/*
 * Turns picture files, decoded images and ready pixels into shared textures, held in a map by key,
 * which for files is the full path. A request by file name tries an index of names already asked,
 * then resolves the path and looks in the map, and reads the file last. The map owns its textures
 * through a reference of its own, while the index holds bare pointers. The index must therefore be
 * emptied when a key leaves the map, and also when FileUtils starts resolving names differently.
 */
#include "platform/render/TextureCache.h"

#include "platform/render/Image.h"
#include "platform/render/PlainPng.h"
#include "platform/render/PngRowReader.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TexturePixels.h"
#include "platform/storage/FileUtils.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

namespace {

std::unique_ptr<TextureCache>& instanceSlot()
{
    // Built on the first call. The slot itself outlives destroyInstance, so a later getInstance
    // finds it empty and fills it again.
    static std::unique_ptr<TextureCache> instance;
    return instance;
}

// Pictures up to this size are decoded whole, which is fastest; larger ones stream
// through in bands, so that their pixels are never held beside the texture's.
constexpr std::size_t WHOLE_DECODE_BYTES = 4 * 1024 * 1024;

} // namespace

TextureCache* TextureCache::getInstance()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance.reset(new TextureCache());
    }
    return instance.get();
}

void TextureCache::destroyInstance()
{
    instanceSlot().reset();
}

TextureCache::~TextureCache()
{
    safeRelease(_whiteTexture);
}

std::string TextureCache::keyForPath(const std::string& path) const
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        // An unresolved name serves as its own key, so addImage with a name can still find a
        // texture stored under an arbitrary key.
        return path;
    }
    return fullPath;
}

Texture2D* TextureCache::handOut(Texture2D* texture) const
{
    if (texture != nullptr) {
        // The pair leaves the count unchanged once the pool drains. Until then it stands above the
        // map's single reference, which keeps removeUnusedTextures from picking this texture.
        texture->retain();
        texture->autorelease();
    }
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (path.empty()) {
        return nullptr;
    }
    // Taken before the name is resolved: a resolution that races a change is not kept.
    const std::uint64_t generation = FileUtils::getInstance()->getResolutionGeneration();
    // Under a new generation the same name may lead to another file, so the whole index goes, not
    // just this name.
    if (generation != _askedNamesGeneration) {
        _byAskedName.clear();
        _askedNamesGeneration = generation;
    }
    if (auto known = _byAskedName.find(path); known != _byAskedName.end()) {
        return handOut(known->second);
    }
    std::string key = keyForPath(path);
    Texture2D* cached = _textures.at(key);
    if (cached == nullptr) {
        auto* texture = new Texture2D();
        if (readInto(texture, key)) {
            _textures.insert(key, texture);
        }
        // Gives up the reference from new. After a successful read the map's reference keeps the
        // texture; after a failed one this frees it, and the lookup below yields null.
        texture->release();
        cached = _textures.at(key);
    }
    if (cached != nullptr) {
        // Failures are not noted, so a name that could not be read is tried again at the next
        // request.
        _byAskedName.emplace(path, cached);
    }
    return handOut(cached);
}

bool TextureCache::readInto(Texture2D* texture, const std::string& fullPath)
{
    // Taken before the read: a file replaced meanwhile then counts as changed.
    const std::optional<FileVersion> version = FileVersion::of(fullPath);
    const std::vector<std::uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(fullPath);
    bool read = false;
    PngRowReader rows;
    const std::optional<PlainPng::Size> plain = PlainPng::sizeOf(bytes.data(), bytes.size());
    // At 4 bytes a pixel, 1024 × 1024 comes to exactly 4194304 bytes and is still decoded whole;
    // 1025 × 1024 goes on to the row reader. The casts make the product a size_t rather than an
    // int.
    if (plain &&
        static_cast<std::size_t>(plain->width) * static_cast<std::size_t>(plain->height) * 4 <= WHOLE_DECODE_BYTES) {
        read = texture->initWithPixels(TexturePixels::fromData(bytes.data(), bytes.size()));
    } else if (rows.open(bytes.data(), bytes.size())) {
        read = texture->initWithPngRows(rows);
    } else {
        // Reached when neither PNG route takes the bytes, as with a JPEG.
        auto* image = new Image();
        read = image->initWithImageData(bytes.data(), bytes.size()) && texture->initWithImage(image);
        image->release();
    }
    if (read) {
        // Must follow the initialisation, since setting new pixels clears the version.
        texture->setSourceFileVersion(version);
    }
    return read;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key)
{
    // Checked before the image, so a known key gives its texture even when the image is null.
    if (Texture2D* cached = _textures.at(key)) {
        return handOut(cached);
    }
    if (image == nullptr) {
        return nullptr;
    }
    auto* texture = new Texture2D();
    if (texture->initWithImage(image)) {
        _textures.insert(key, texture);
    }
    texture->release();
    return handOut(_textures.at(key));
}

Texture2D* TextureCache::addPixels(TexturePixels&& pixels, const std::string& fullPath)
{
    if (pixels.empty()) {
        return addImage(fullPath);
    }
    if (Texture2D* cached = _textures.at(fullPath)) {
        return handOut(cached);
    }
    auto* texture = new Texture2D();
    if (texture->initWithPixels(std::move(pixels))) {
        _textures.insert(fullPath, texture);
    }
    texture->release();
    return handOut(_textures.at(fullPath));
}

Texture2D* TextureCache::addTexture(Texture2D* texture, const std::string& fullPath)
{
    if (Texture2D* cached = _textures.at(fullPath)) {
        return handOut(cached);
    }
    // The map takes its own reference here; the one the caller holds remains the caller's to
    // release.
    _textures.insert(fullPath, texture);
    return handOut(texture);
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    Texture2D* texture = _textures.at(key);
    if (texture == nullptr) {
        texture = _textures.at(keyForPath(key));
    }
    return texture;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    // Keys are copied out first because erasing would disturb the walk over the map. A texture may
    // sit under several keys, and all of them go.
    std::vector<std::string> keys;
    for (const auto& entry : _textures) {
        if (entry.second == texture) {
            keys.push_back(entry.first);
        }
    }
    for (const std::string& key : keys) {
        eraseKey(key);
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    eraseKey(_textures.contains(key) ? key : keyForPath(key));
}

void TextureCache::removeUnusedTextures()
{
    std::vector<std::string> unused;
    for (const auto& entry : _textures) {
        // A count of 1 is the map's own reference.
        if (entry.second->getReferenceCount() == 1) {
            unused.push_back(entry.first);
        }
    }
    for (const std::string& key : unused) {
        eraseKey(key);
    }
}

void TextureCache::eraseKey(const std::string& key)
{
    if (_textures.contains(key)) {
        _textures.erase(key);
        // Several names may lead to the erased texture, and their pointers are not retained, so
        // all are forgotten together.
        _byAskedName.clear();
    }
}

bool TextureCache::reloadTexture(const std::string& fullPath)
{
    std::string key = keyForPath(fullPath);
    Texture2D* texture = _textures.at(key);
    if (texture == nullptr) {
        return addImage(fullPath) != nullptr;
    }
    const std::optional<FileVersion> version = FileVersion::of(key);
    // When either version is unknown the file is read again, since nothing then shows that it is
    // unchanged.
    if (version && texture->getSourceFileVersion() == version) {
        return true;
    }
    return readInto(texture, key);
}

Texture2D* TextureCache::getWhiteTexture()
{
    if (_whiteTexture == nullptr) {
        const std::uint8_t white[2 * 2 * 4] = {255, 255, 255, 255, 255, 255, 255, 255,
                                               255, 255, 255, 255, 255, 255, 255, 255};
        _whiteTexture = new Texture2D();
        if (!_whiteTexture->initWithData(white, sizeof(white), Texture2D::PixelFormat::RGBA8888, 2, 2, Size(2, 2))) {
            safeRelease(_whiteTexture);
        } else {
            // Opaque white has the same bytes in straight and premultiplied form, so the flag
            // holds without any conversion.
            _whiteTexture->setPremultipliedAlpha(true);
        }
    }
    return _whiteTexture;
}

} // namespace platform
