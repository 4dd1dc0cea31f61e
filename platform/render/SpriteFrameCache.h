#pragma once

#include "platform/base/Map.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Texture2D;

class SpriteFrame;
struct SpriteSheetFile;

// Frames of the loaded atlas sheets by name. A sheet is an XML property list:
//   frames:   name -> {frame "{{x,y},{w,h}}", offset "{x,y}", rotated bool, sourceSize "{w,h}"}
//   metadata: {textureFileName "<file>"}, the file next to the sheet.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();
    ~SpriteFrameCache();

    // Loads every frame of the sheet and its texture. False when the sheet or its
    // texture cannot be read; frames with malformed fields are skipped.
    bool addSpriteFramesWithFile(const std::string& plist);
    // Starts reading the sheet and decoding its texture on a worker thread, for a later
    // addSpriteFramesWithFile; a sheet loaded already is left alone.
    void preloadSpriteFramesWithFile(const std::string& plist);
    // Removes the frames this sheet added.
    void removeSpriteFramesFromFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // Leaves the sheet unread until a frame that no loaded sheet holds is looked up, which
    // loads every such sheet, or until addDecodedDeferredSheets finds its picture decoded.
    void deferSpriteFramesWithFile(const std::string& plist);
    // Starts decoding the deferred sheets' pictures on worker threads.
    void preloadDeferredSheets();
    // Reads the deferred sheet's picture a band of rows further, straight into its texture,
    // and loads the sheet with its last band, so that a large sheet loads over several
    // frames without its decoded picture held whole (a picture that cannot be read in bands
    // is loaded at once). True while bands are left; false once the sheet is not deferred.
    bool readDeferredSheetBand(const std::string& plist);
    // Loads the deferred sheets whose pictures are decoded, waiting for none; false once
    // none is left.
    bool addDecodedDeferredSheets();

    // Null when missing.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    bool hasSpriteFrame(const std::string& name);

private:
    // A deferred sheet whose picture is being read a band at a time.
    struct SheetInBands;

    SpriteFrameCache();
    std::string sheetKey(const std::string& plist) const;
    // Takes the sheet's frames out; returns the texture they showed, or null.
    Texture2D* eraseSheet(const std::string& key);
    // Puts the sheet's frames, on the texture, in place of those it added before.
    void addFrames(const std::string& key, const SpriteSheetFile& sheet, Texture2D* texture);
    // Loads every deferred sheet; false when there was none.
    bool addDeferredSheets();

    Map<std::string, SpriteFrame*> _frames;
    // Sheet full path -> the frames it added.
    std::unordered_map<std::string, Map<std::string, SpriteFrame*>> _sheets;
    // Full paths of the deferred sheets, in the order deferred.
    std::vector<std::string> _deferred;
    std::unique_ptr<SheetInBands> _sheetInBands;
};

} // namespace platform
