#pragma once

#include "app/common/SpriteType.h"
#include "core/SpriteFrameManager.h"
#include "core/localize/Language.h"

#include <string>
#include <vector>

// Sprite sheets by kind, pen category, language and festival. It keeps no counts of
// its own: every load and unload, by name too, goes to the core manager, so the
// sheets of scene data and those loaded here share one count per file.
class SpriteFrameManager : public zf::core::SpriteFrameManager {
public:
    static constexpr const char* BASE_PATH = "res/texture/";

    static SpriteFrameManager* getInstance();
    ~SpriteFrameManager() override = default;

    void addSpriteFrames(const std::string& name) override;
    void removeSpriteFrames(const std::string& name) override;
    // NONE does nothing.
    void addSpriteFrames(sprite::Type type);
    void removeSpriteFrames(sprite::Type type);
    // Reads the sheets ahead of their loading (see the core manager).
    void preloadSpriteFrames(const std::vector<std::string>& names);
    // A reference to the sheet that leaves it unread (see the core manager); NONE does nothing.
    void deferSpriteFrames(sprite::Type type);
    // Decodes the deferred sheets' pictures on worker threads and loads each sheet on the
    // first frame after its picture is decoded, so that no frame waits on one.
    void loadDeferredSpriteFrames();
    // Reads the deferred sheet's picture a band of rows a frame, from the next frame on,
    // so that it loads without a frame waiting on it or its picture held whole; NONE does
    // nothing.
    void readDeferredSpriteFramesInBands(sprite::Type type);

    // Empty for a category of 0 or less; then add and remove do nothing.
    std::string getPenPlistName(int category) const;
    void addPenSpriteFrames(int category);
    void removePenSpriteFrames(int category);
    std::string getThumbPlistName(int category) const;
    void addThumbSpriteFrames(int category);
    void removeThumbSpriteFrames(int category);

    // The four logo sheets; languages without their own use the English ones.
    std::vector<std::string> getLocaledLogoPlistNames(zf::core::Language::Type language);
    void addLocaledLogoSpriteFrames(zf::core::Language::Type language);
    void removeLocaledLogoSpriteFrames(zf::core::Language::Type language);

    // Empty for a festival of 0 or less.
    std::vector<std::string> getFestivalPlistNames(int festival) const;
    void addFestivalSpriteFrames(int festival);
    void removeFestivalSpriteFrames(int festival);

protected:
    SpriteFrameManager();

private:
    void addAll(const std::vector<std::string>& names);
    void removeAll(const std::vector<std::string>& names);
};
