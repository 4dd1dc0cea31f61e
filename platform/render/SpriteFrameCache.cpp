/*
 * Loads sprite sheets and serves their frames by name. _sheets holds the frames of each loaded
 * sheet under its resolved path, while _frames holds the current frame for each name across
 * sheets. A sheet is loaded at once, or waits in _deferred until it has been decoded, is read band
 * by band, or a lookup misses and forces all waiting sheets in. Successful loads end in
 * addFrames(), and a key leaves _deferred before that, so a sheet is either waiting or loaded.
 */
#include "platform/render/SpriteFrameCache.h"

#include "platform/render/MissingResources.h"
#include "platform/render/PngRowReader.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteSheetFile.h"
#include "platform/render/SpriteSheetPreloader.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/storage/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>

namespace platform {

namespace {

// The slot outlives the instance: after destroyInstance() empties it, the next getInstance()
// builds a new cache.
std::unique_ptr<SpriteFrameCache>& instanceSlot()
{
    static std::unique_ptr<SpriteFrameCache> instance;
    return instance;
}

// The numbers of "{{x,y},{w,h}}" or "{x,y}" in order; false unless exactly `count`.
bool parseNumbers(const std::string& text, float* out, std::size_t count)
{
    std::size_t found = 0;
    const char* cursor = text.c_str();
    while (*cursor != '\0') {
        if (*cursor == '{' || *cursor == '}' || *cursor == ',' || *cursor == ' ') {
            ++cursor;
            continue;
        }
        char* end = nullptr;
        float value = std::strtof(cursor, &end);
        // No progress means text that is not a number, and would loop forever; a number beyond
        // `count` would be written past the end of `out`. "{{2,4},{30,50}}" with count 4 gives 2,
        // 4, 30, 50.
        if (end == cursor || found == count) {
            return false;
        }
        out[found++] = value;
        cursor = end;
    }
    return found == count;
}

// Null when a field is malformed, and addFrames() then skips the entry. "frame" is required, since
// a missing field reads as empty text and yields no numbers; a missing "offset" means zero and a
// missing "sourceSize" means untrimmed.
SpriteFrame* frameFromEntry(Texture2D* texture, const ValueMap& entry)
{
    auto field = [&entry](const char* key) {
        auto found = entry.find(key);
        return found == entry.end() ? std::string() : found->second.asString();
    };
    float rect[4];
    float offset[2] = {0, 0};
    float size[2];
    if (!parseNumbers(field("frame"), rect, 4) || rect[2] < 0 || rect[3] < 0) {
        return nullptr;
    }
    std::string offsetText = field("offset");
    if (!offsetText.empty() && !parseNumbers(offsetText, offset, 2)) {
        return nullptr;
    }
    std::string sizeText = field("sourceSize");
    if (sizeText.empty()) {
        size[0] = rect[2];
        size[1] = rect[3];
    } else if (!parseNumbers(sizeText, size, 2)) {
        return nullptr;
    }
    auto rotated = entry.find("rotated");
    return SpriteFrame::create(texture, Rect(rect[0], rect[1], rect[2], rect[3]),
                               rotated != entry.end() && rotated->second.asBool(), Vec2(offset[0], offset[1]),
                               Size(size[0], size[1]));
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance.reset(new SpriteFrameCache());
    }
    return instance.get();
}

void SpriteFrameCache::destroyInstance()
{
    instanceSlot().reset();
}

// Progress of the one sheet being read in bands, kept between calls. `bytes` must stay unchanged
// while `rows` reads from it, and the destructor gives up the texture's first reference whether
// the read was finished or dropped.
struct SpriteFrameCache::SheetInBands {
    std::string key;
    SpriteSheetFile sheet;
    // The file's bytes, which the reader reads from.
    std::vector<std::uint8_t> bytes;
    PngRowReader rows;
    Texture2D* texture = nullptr;

    ~SheetInBands() { safeRelease(texture); }
};

// Constructor and destructor are defaulted here, after SheetInBands is complete, because
// destroying _sheetInBands needs the full type.
SpriteFrameCache::SpriteFrameCache() = default;

SpriteFrameCache::~SpriteFrameCache() = default;

std::string SpriteFrameCache::sheetKey(const std::string& plist) const
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    // Methods here pass keys back in as `plist`, so a resolved path must resolve to itself.
    return fullPath.empty() ? plist : fullPath;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    std::string key = sheetKey(plist);
    if (_sheetInBands != nullptr && _sheetInBands->key == key) {
        // The bands read so far are kept: the rest is read now.
        while (readDeferredSheetBand(key)) {}
        return _sheets.count(key) != 0;
    }
    // Taken off the list before loading, so a sheet that fails is not tried again on every missed
    // lookup.
    _deferred.erase(std::remove(_deferred.begin(), _deferred.end(), key), _deferred.end());
    std::optional<SpriteSheetPreloader::Sheet> preloaded = SpriteSheetPreloader::getInstance()->take(key);
    const SpriteSheetFile sheet = preloaded ? std::move(preloaded->file) : SpriteSheetFile::read(key);
    // Failures return before addFrames(), so frames from an earlier load of this sheet stay in
    // place.
    if (!sheet.isUsable()) {
        return false;
    }
    TextureCache* textures = TextureCache::getInstance();
    Texture2D* texture = preloaded ? textures->addPixels(std::move(preloaded->pixels), sheet.texturePath)
                                   : textures->addImage(sheet.texturePath);
    if (texture == nullptr) {
        return false;
    }
    addFrames(key, sheet, texture);
    return true;
}

void SpriteFrameCache::addFrames(const std::string& key, const SpriteSheetFile& sheet, Texture2D* texture)
{
    // A reload drops the old frames first, so names that have gone from the file do not linger.
    eraseSheet(key);
    Map<std::string, SpriteFrame*>& added = _sheets[key];
    for (const auto& entry : sheet.frames) {
        if (SpriteFrame* frame = frameFromEntry(texture, entry.second.asValueMap())) {
            _frames.insert(entry.first, frame);
            added.insert(entry.first, frame);
        }
    }
}

void SpriteFrameCache::preloadSpriteFramesWithFile(const std::string& plist)
{
    const std::string key = sheetKey(plist);
    if (_sheets.count(key) == 0) {
        SpriteSheetPreloader::getInstance()->preload(key);
    }
}

// Returns the texture the sheet's frames shared, without a reference for the caller, or null if
// the sheet is unknown or has no frames. addFrames() gives all frames of a sheet one texture, so
// whichever is seen last will do.
Texture2D* SpriteFrameCache::eraseSheet(const std::string& key)
{
    auto sheet = _sheets.find(key);
    if (sheet == _sheets.end()) {
        return nullptr;
    }
    // A later sheet may have replaced a frame of the same name; that one stays.
    Texture2D* texture = nullptr;
    for (const auto& entry : sheet->second) {
        texture = entry.second->getTexture();
        if (_frames.at(entry.first) == entry.second) {
            _frames.erase(entry.first);
        }
    }
    _sheets.erase(sheet);
    return texture;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    const std::string key = sheetKey(plist);
    // A waiting sheet has no frames yet, so only its pending work is dropped, including a partial
    // band read.
    const auto deferred = std::find(_deferred.begin(), _deferred.end(), key);
    if (deferred != _deferred.end()) {
        _deferred.erase(deferred);
        if (_sheetInBands != nullptr && _sheetInBands->key == key) {
            _sheetInBands.reset();
        }
        // Drops its picture if a worker decoded it.
        SpriteSheetPreloader::getInstance()->take(key);
        return;
    }
    Texture2D* texture = eraseSheet(key);
    // The sheet's picture leaves the texture cache with its last sheet; nodes that still
    // show it keep it alive until they go.
    const bool sharedWithAnotherSheet = std::any_of(_sheets.begin(), _sheets.end(), [texture](const auto& other) {
        // The first frame speaks for its whole sheet; a sheet whose entries were all skipped has
        // none to ask.
        return !other.second.empty() && other.second.begin()->second->getTexture() == texture;
    });
    if (texture != nullptr && !sharedWithAnotherSheet) {
        TextureCache::getInstance()->removeTexture(texture);
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    return _sheets.count(sheetKey(plist)) != 0;
}

void SpriteFrameCache::deferSpriteFramesWithFile(const std::string& plist)
{
    const std::string key = sheetKey(plist);
    if (_sheets.count(key) == 0 && std::find(_deferred.begin(), _deferred.end(), key) == _deferred.end()) {
        _deferred.push_back(key);
    }
}

void SpriteFrameCache::preloadDeferredSheets()
{
    for (const std::string& key : _deferred) {
        SpriteSheetPreloader::getInstance()->preload(key);
    }
}

bool SpriteFrameCache::addDecodedDeferredSheets()
{
    // Collected first, because addSpriteFramesWithFile() erases from _deferred and would upset a
    // loop over it.
    std::vector<std::string> decoded;
    std::copy_if(_deferred.begin(), _deferred.end(), std::back_inserter(decoded),
                 [](const std::string& key) { return SpriteSheetPreloader::getInstance()->isRead(key); });
    for (const std::string& key : decoded) {
        addSpriteFramesWithFile(key);
    }
    return !_deferred.empty();
}

// Reads one band and returns true while more remain. False means finished, failed or not waiting,
// so callers look in _sheets to tell success. The sheet in progress stays in _deferred until its
// last band; whatever removes it earlier must reset _sheetInBands too.
bool SpriteFrameCache::readDeferredSheetBand(const std::string& plist)
{
    const std::string key = sheetKey(plist);
    if (std::find(_deferred.begin(), _deferred.end(), key) == _deferred.end()) {
        return false;
    }
    if (_sheetInBands != nullptr && _sheetInBands->key != key) {
        // One sheet is read in bands at a time: the other one is finished first.
        addSpriteFramesWithFile(_sheetInBands->key);
    }
    if (_sheetInBands == nullptr) {
        auto reading = std::make_unique<SheetInBands>();
        reading->key = key;
        reading->sheet = SpriteSheetFile::read(key);
        // A picture read ahead, cached already or not readable in bands is loaded at once.
        const bool inBands = reading->sheet.isUsable() && !SpriteSheetPreloader::getInstance()->isQueued(key) &&
            TextureCache::getInstance()->getTextureForKey(reading->sheet.texturePath) == nullptr;
        if (inBands) {
            reading->bytes = FileUtils::getInstance()->getDataFromFile(reading->sheet.texturePath);
            reading->texture = new Texture2D();
        }
        // The order matters: without inBands the texture is still null, and the rows must be open
        // before the texture starts on them. _sheetInBands is still empty here, so the fallback
        // loads the whole sheet and does not come back to this method.
        if (!inBands || !reading->rows.open(reading->bytes.data(), reading->bytes.size()) ||
            !reading->texture->beginPngRows(reading->rows)) {
            addSpriteFramesWithFile(key);
            return false;
        }
        _sheetInBands = std::move(reading);
    }
    SheetInBands& reading = *_sheetInBands;
    if (!reading.texture->readPngBand(reading.rows)) {
        // A damaged picture: the whole read reports it as any load does.
        _sheetInBands.reset();
        // Runs after the reset above; with _sheetInBands still set, it would call this method
        // again instead of loading the whole file.
        addSpriteFramesWithFile(key);
        return false;
    }
    if (reading.texture->isReadingPngRows()) {
        return true;
    }
    _deferred.erase(std::remove(_deferred.begin(), _deferred.end(), key), _deferred.end());
    // The frames retain the texture here, before the reset below releases the reference held by
    // the band read.
    addFrames(key, reading.sheet, TextureCache::getInstance()->addTexture(reading.texture, reading.sheet.texturePath));
    _sheetInBands.reset();
    return false;
}

bool SpriteFrameCache::addDeferredSheets()
{
    // A copy, since each load shortens _deferred. The result tells callers whether a second lookup
    // is worthwhile.
    const std::vector<std::string> deferred = _deferred;
    for (const std::string& key : deferred) {
        addSpriteFramesWithFile(key);
    }
    return !deferred.empty();
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name)
{
    return _frames.contains(name) || (addDeferredSheets() && _frames.contains(name));
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name)
{
    SpriteFrame* frame = _frames.at(name);
    // A miss loads every waiting sheet at once, since none of them can say beforehand which names
    // it holds. If the name is still missing, it is reported and null returned, which
    // Sprite::setSpriteFrame() ignores.
    if (frame == nullptr && addDeferredSheets()) {
        frame = _frames.at(name);
    }
    if (frame == nullptr) {
        MissingResources::reportFrame(name);
    }
    return frame;
}

} // namespace platform
