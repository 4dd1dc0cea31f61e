#pragma once

#include "app/common/SpriteFrameManager.h"
#include "app/common/SpriteType.h"
#include "core/localize/Language.h"

#include <string>
#include <vector>

// Sprite sheets a test holds through the game's own loader, as the game holds them: those the
// start-up keeps for the life of the game and those of the screens it shows. All are released
// with release() or at the end of the holder's life. Load them with the GL context current.
class GameSheets {
public:
    GameSheets() = default;
    GameSheets(const GameSheets&) = delete;
    GameSheets& operator=(const GameSheets&) = delete;
    ~GameSheets() { release(); }

    // The sheets the start-up loads: common, festival, popup, widget and picture sheets and
    // the English logos.
    void holdStartUpSheets()
    {
        for (sprite::Type type : {sprite::COMMON, sprite::FESTIVAL_COMMON, sprite::POPUP, sprite::UI, sprite::PICTURE}) {
            hold(type);
        }
        hold(loader()->getLocaledLogoPlistNames(zf::core::Language::ENGLISH));
    }

    // Sheets by file name ("objects.plist"), as a screen's scene data lists them.
    void hold(const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            loader()->addSpriteFrames(name);
            _held.push_back(name);
        }
    }
    void hold(sprite::Type type) { hold({sprite::plistNameFromType(type)}); }
    // The pen thumbnails of a pen category.
    void holdThumbnails(int category) { hold({loader()->getThumbPlistName(category)}); }

    void release()
    {
        for (const std::string& name : _held) {
            loader()->removeSpriteFrames(name);
        }
        _held.clear();
    }

private:
    static SpriteFrameManager* loader() { return SpriteFrameManager::getInstance(); }

    std::vector<std::string> _held;
};
