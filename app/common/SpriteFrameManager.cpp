/*
 * Turns sheet kinds, pen categories, languages and festivals into plist names and passes their
 * loads and unloads to the core manager. Each add and its matching remove build their names with
 * the same function, so a remove with the same arguments releases what the add took. Empty names
 * are dropped on the way. Deferred sheets are first referenced, then brought in by scheduled
 * callbacks that repeat until the work reports false and then unschedule themselves.
 */
#include "app/common/SpriteFrameManager.h"

#include "festival/data/FestivalFolderType.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

namespace {

constexpr int JAPAN_FESTIVAL = 5;
constexpr const char* JAPAN_FESTIVAL_SECOND_SHEET = "festival_japan2.plist";
const std::string DEFERRED_SHEETS_KEY = "SpriteFrameManager::deferredSheets";
const std::string BANDS_KEY_PREFIX = "SpriteFrameManager::bands:";

// Replaces the first occurrence of a placeholder such as "%d" or "%s".
std::string fillPlaceholder(std::string name, const std::string& placeholder, const std::string& value)
{
    // A name without the placeholder comes back unchanged.
    const auto at = name.find(placeholder);
    if (at != std::string::npos) {
        name.replace(at, placeholder.size(), value);
    }
    return name;
}

// Category 3 of PEN turns "category%d_pen.plist" into "category3_pen.plist". The check for 0 or
// less comes first, so no name such as "category0_pen.plist" is ever built.
std::string categoryName(sprite::Type type, int category)
{
    return category <= 0 ? std::string()
                         : fillPlaceholder(sprite::plistNameFromType(type), "%d", std::to_string(category));
}

// A language listed here must have all four logo sheets, since the answer decides the code for the
// whole set.
bool hasOwnLogo(zf::core::Language::Type language)
{
    using zf::core::Language;
    return language == Language::ENGLISH || language == Language::CHINESE_SIMPLIFIED ||
        language == Language::CHINESE_TRADITIONAL || language == Language::KOREAN;
}

} // namespace

SpriteFrameManager* SpriteFrameManager::getInstance()
{
    // Built on the first call and kept until the program ends, so the scheduled callbacks can hold
    // a plain this pointer.
    static SpriteFrameManager instance;
    return &instance;
}

SpriteFrameManager::SpriteFrameManager()
{
    // Asks for the core manager while this object is still being built, so it is there before a
    // forwarding method needs it.
    zf::core::SpriteFrameManager::getInstance();
    setBasePath(BASE_PATH);
}

void SpriteFrameManager::addSpriteFrames(const std::string& name)
{
    // Loads by kind, category, language and festival all end in this override, so the forwarding
    // to the core manager is written once.
    zf::core::SpriteFrameManager::getInstance()->addSpriteFrames(name);
}

void SpriteFrameManager::removeSpriteFrames(const std::string& name)
{
    zf::core::SpriteFrameManager::getInstance()->removeSpriteFrames(name);
}

void SpriteFrameManager::preloadSpriteFrames(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        zf::core::SpriteFrameManager::getInstance()->preloadSpriteFrames(name);
    }
}

void SpriteFrameManager::deferSpriteFrames(sprite::Type type)
{
    if (type != sprite::NONE) {
        // The qualified name is needed: the overload taking a kind hides the inherited one taking
        // a file name.
        zf::core::SpriteFrameManager::deferSpriteFrames(sprite::plistNameFromType(type));
    }
}

void SpriteFrameManager::loadDeferredSpriteFrames()
{
    // Decoding is started before the polling below, because a callback that found nothing pending
    // could get false and unschedule itself too early.
    platform::SpriteFrameCache::getInstance()->preloadDeferredSheets();
    platform::Scheduler* scheduler = platform::Director::getInstance()->getScheduler();
    scheduler->schedule(
        [this, scheduler](float) {
            // False ends the polling; the key and target must be the ones given to schedule, or
            // the callback would keep running.
            if (!platform::SpriteFrameCache::getInstance()->addDecodedDeferredSheets()) {
                scheduler->unschedule(DEFERRED_SHEETS_KEY, this);
            }
        },
        this, 0.0f, false, DEFERRED_SHEETS_KEY);
}

void SpriteFrameManager::readDeferredSpriteFramesInBands(sprite::Type type)
{
    if (type == sprite::NONE) {
        return;
    }
    const std::string name = sprite::plistNameFromType(type);
    platform::Scheduler* scheduler = platform::Director::getInstance()->getScheduler();
    // The sheet name makes the key unique, as in "SpriteFrameManager::bands:ui.plist", so that
    // several sheets can be read side by side and each callback stops only itself.
    const std::string key = BANDS_KEY_PREFIX + name;
    // The callback runs after this method has returned, so it holds its own copies of the name and
    // the key.
    scheduler->schedule(
        [this, scheduler, name, key](float) {
            if (!readDeferredSpriteFramesBand(name)) {
                scheduler->unschedule(key, this);
            }
        },
        this, 0.0f, false, key);
}

void SpriteFrameManager::addSpriteFrames(sprite::Type type)
{
    if (type != sprite::NONE) {
        addSpriteFrames(sprite::plistNameFromType(type));
    }
}

void SpriteFrameManager::removeSpriteFrames(sprite::Type type)
{
    if (type != sprite::NONE) {
        removeSpriteFrames(sprite::plistNameFromType(type));
    }
}

std::string SpriteFrameManager::getPenPlistName(int category) const
{
    return categoryName(sprite::PEN, category);
}

std::string SpriteFrameManager::getThumbPlistName(int category) const
{
    return categoryName(sprite::PEN_THUMB, category);
}

void SpriteFrameManager::addPenSpriteFrames(int category)
{
    addAll({getPenPlistName(category)});
}

void SpriteFrameManager::removePenSpriteFrames(int category)
{
    removeAll({getPenPlistName(category)});
}

void SpriteFrameManager::addThumbSpriteFrames(int category)
{
    addAll({getThumbPlistName(category)});
}

void SpriteFrameManager::removeThumbSpriteFrames(int category)
{
    removeAll({getThumbPlistName(category)});
}

std::vector<std::string> SpriteFrameManager::getLocaledLogoPlistNames(zf::core::Language::Type language)
{
    // The fallback is settled once, so the four names carry the same code and a later remove for
    // the same language finds the same sheets.
    const std::string& code =
        zf::core::Language::stringFromType(hasOwnLogo(language) ? language : zf::core::Language::ENGLISH);
    std::vector<std::string> names;
    // With a code "xx" the names are "logo_xx.plist", "logo_xx2.plist", "logo_xx3.plist" and
    // "logo_xx4.plist".
    for (const sprite::Type type : {sprite::LOGO, sprite::LOGO2, sprite::LOGO3, sprite::LOGO4}) {
        names.push_back(fillPlaceholder(sprite::plistNameFromType(type), "%s", code));
    }
    return names;
}

void SpriteFrameManager::addLocaledLogoSpriteFrames(zf::core::Language::Type language)
{
    addAll(getLocaledLogoPlistNames(language));
}

void SpriteFrameManager::removeLocaledLogoSpriteFrames(zf::core::Language::Type language)
{
    // Takes the language that was used for the load; after a language switch the new one would
    // name other sheets and leave the old ones referenced.
    removeAll(getLocaledLogoPlistNames(language));
}

std::vector<std::string> SpriteFrameManager::getFestivalPlistNames(int festival) const
{
    if (festival <= 0) {
        return {};
    }
    // The cast relies on festival numbers being the values of the folder enum.
    std::vector<std::string> names = {
        fillPlaceholder(sprite::plistNameFromType(sprite::FESTIVAL), "%s",
                        festival::folder::toString(static_cast<festival::folder::Type>(festival)))};
    // This festival has a second sheet with a fixed name. Being in the same list, it is added and
    // removed together with the first.
    if (festival == JAPAN_FESTIVAL) {
        names.push_back(JAPAN_FESTIVAL_SECOND_SHEET);
    }
    return names;
}

void SpriteFrameManager::addFestivalSpriteFrames(int festival)
{
    addAll(getFestivalPlistNames(festival));
}

void SpriteFrameManager::removeFestivalSpriteFrames(int festival)
{
    removeAll(getFestivalPlistNames(festival));
}

void SpriteFrameManager::addAll(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        // An empty name stands for no sheet, as for a category of 0, and must not reach the core
        // manager.
        if (!name.empty()) {
            addSpriteFrames(name);
        }
    }
}

void SpriteFrameManager::removeAll(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        if (!name.empty()) {
            removeSpriteFrames(name);
        }
    }
}
