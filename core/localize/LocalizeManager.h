#pragma once

#include "core/Uncopyable.h"
#include "core/localize/Language.h"

#include <functional>
#include <map>
#include <string>

namespace zf {
namespace core {

class ServiceLocalizeFileResponse;
class ServiceLocalizeLanguageCodesResponse;

// Turns text keys into the player's language. The string table is filled from the
// local string file, the cached remote file and the remote file, each replacing the
// former; the remote language list tells which remote file is the newest.
//
// Local file "<basePath><code>.txt": lines key="text" (the enclosing characters are
// dropped, nothing is unescaped). Caches under <writable path>Resources/lang/: the
// list in "language_codes.txt" and one "<code>.txt" per language, each a JSON object
// of strings. Engine thread only.
class LocalizeManager : private Uncopyable {
public:
    static const std::string RESOURCE_PATH;
    static constexpr const char* LANGUAGE_CODES_FETCH_TIME_KEY = "zf_core_language_codes_last_fetch_time";
    static constexpr const char* LOCALIZE_FILE_FETCH_TIME_KEY = "zf_core_localize_last_fetch_time";
    static constexpr double LANGUAGE_CODES_LIFETIME_SECONDS = 600.0;

    static LocalizeManager* getInstance();
    static void setBasePath(const std::string& path);
    static const std::string& getBasePath() { return basePath; }

    // Loads the cached list and string file of the language in force and fetches
    // what is due; the callback (when set) then learns once whether any text is known.
    // A build without a remote storage (an empty S3_HOST) reads no cache and asks
    // nothing: the local files serve.
    virtual void prepareForXRB(int projectId, Language::Type defaultLanguage,
                               const std::function<void(bool)>& callback);
    // The text of the key, or the key itself when the table lacks it.
    virtual std::string localize(const std::string& key);
    virtual ~LocalizeManager() = default;
    // The device language.
    virtual Language::Type getLanguageType() const;

    // Merges the local file of the language (else of the default language) into the table.
    void loadLocalLocalizedStrings();
    // The entries of that local file; empty when neither file exists.
    std::map<std::string, std::string> readLocalLocalizedStrings() const;

    std::string getLocalLocalizeFileName(const Language::Type& type) const;
    std::string getRemoteLocalizeFileName(const Language::Type& type) const;
    std::string getLanguageCodesFileName() const;
    std::string writeDirectory() const;

    void loadLanguageCodes();
    void saveLanguageCodes();
    void loadRemoteLocalizedStrings(const Language::Type& type);
    void saveRemoteLocalizedStrings(const Language::Type& type);
    bool needsUpdateLanguageCodes() const;
    bool needsUpdateLocalizeFile(const std::string& code) const;
    void fetchAndUpdateLanguageCodes();
    void fetchAndUpdateLocalizeFile();
    void updateLastLanguageCodesFetchTime();
    void updateLastLocalizeFileFetchTime();

    const std::map<std::string, std::string>& getLocalizedStrings() const { return localizedStrings; }
    const std::map<std::string, std::string>& getLanguageCodes() const { return languageCodes; }

protected:
    LocalizeManager();

private:
    static std::string basePath;

    // The code of the language in force: the player's when the list names it, else the default's.
    std::string codeInForce() const;
    void finish(bool succeeded) const;
    void finishWithTableState() const;
    void onLanguageCodes(ServiceLocalizeLanguageCodesResponse* response);
    void onLocalizeFile(const std::string& code, ServiceLocalizeFileResponse* response);

    int projectId = 0;
    Language::Type defaultLanguageType = Language::ENGLISH;
    std::function<void(bool)> callback;
    std::map<std::string, std::string> localizedStrings;
    std::map<std::string, std::string> languageCodes;
};

} // namespace core
} // namespace zf
