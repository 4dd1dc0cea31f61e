#pragma once

#include "platform/base/Map.h"

#include <string>
#include <unordered_map>

namespace platform {

class Texture2D;

class SpriteFrame;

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

    // Null when missing.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return _frames.contains(name); }

private:
    SpriteFrameCache() = default;
    std::string sheetKey(const std::string& plist) const;
    // Takes the sheet's frames out; returns the texture they showed, or null.
    Texture2D* eraseSheet(const std::string& key);

    Map<std::string, SpriteFrame*> _frames;
    // Sheet full path -> the frames it added.
    std::unordered_map<std::string, Map<std::string, SpriteFrame*>> _sheets;
};

} // namespace platform
