#pragma once

#include "core/localize/LocalizeManager.h"

// The game's string table: local files under "lang/", in the language chosen in the
// settings, else the device language.
class LocalizeManager : public zf::core::LocalizeManager {
public:
    static constexpr const char* BASE_PATH = "lang/";
    static constexpr int PROJECT_ID = 4;

    static LocalizeManager* getInstance();
    // The next getInstance reads the local file afresh, with no other strings.
    static void destroyInstance();
    ~LocalizeManager() override = default;

    zf::core::Language::Type getLanguageType() const override;
    // Merges the local file of the language in force into the table, keeping other keys.
    void reloadLocalLocalizedStrings();

protected:
    LocalizeManager();
};
