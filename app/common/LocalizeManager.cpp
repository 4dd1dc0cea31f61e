/*
 * Keeps the game's single string table and lets the language chosen in the settings override the
 * device's.
 */
#include "app/common/LocalizeManager.h"

#include "app/common/UserDefaultUtil.h"

namespace {

LocalizeManager* instance = nullptr;

} // namespace

LocalizeManager* LocalizeManager::getInstance()
{
    if (instance == nullptr) {
        instance = new LocalizeManager();
    }
    return instance;
}

void LocalizeManager::destroyInstance()
{
    delete instance;
    // Cleared so that the next getInstance builds a new table instead of returning the deleted
    // one.
    instance = nullptr;
}

LocalizeManager::LocalizeManager()
{
    // The path comes first because the load reads below it. Loading in this body lets virtual
    // calls reach this class's getLanguageType.
    setBasePath(BASE_PATH);
    loadLocalLocalizedStrings();
}

zf::core::Language::Type LocalizeManager::getLanguageType() const
{
    const int chosen =
        UserDefaultUtil::getIntegerForKey(user_default::Key::LANGUAGE_IN_APP, user_default::LANGUAGE_NOT_CHOSEN);
    if (chosen == user_default::LANGUAGE_NOT_CHOSEN) {
        return zf::core::LocalizeManager::getLanguageType();
    }
    return static_cast<zf::core::Language::Type>(chosen);
}

void LocalizeManager::reloadLocalLocalizedStrings()
{
    loadLocalLocalizedStrings();
}
