/*
 * Keeps the table that turns text keys into localised text, and refreshes it from remote storage.
 * Construction merges in the local file; prepareForXRB then loads the caches and starts at most
 * one chain of requests, first the language list when it is stale, then the string file when the
 * list shows a newer one. Each path through that chain ends in finish or finishWithTableState,
 * which report to the stored callback. The list decides which language is in force, so it has to
 * be current before the string file is chosen.
 */
#include "core/localize/LocalizeManager.h"

#include "core/DeviceUtils.h"
#include "core/FileUtils.h"
#include "core/StringUtils.h"
#include "core/localize/LocalizeManagerPrivate.h"
#include "core/localize/LocalizeService.h"
#include "core/localize/ServiceLocalizeFileResponse.h"
#include "core/localize/ServiceLocalizeLanguageCodesResponse.h"
#include "core/localize/ServiceLocalizeRequest.h"
#include "platform/storage/Clock.h"
#include "platform/storage/FileUtils.h"
#include "platform/storage/UserDefault.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>

namespace zf {
namespace core {

namespace {

// The empty test is needed because all_of is true for an empty range. The unsigned char parameter
// keeps isdigit defined for bytes above 127.
bool isAllDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Text that does not parse gives an empty map. The iterative flag makes RapidJSON parse without
// recursion, so deep nesting cannot exhaust the call stack.
std::map<std::string, std::string> readJsonMap(const std::string& path)
{
    const std::string text = platform::FileUtils::getInstance()->getStringFromFile(path);
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return LocalizeManagerPrivate::mapFromJson(document);
}

} // namespace

const std::string LocalizeManager::RESOURCE_PATH = "Resources/lang/";
std::string LocalizeManager::basePath;

// The first call constructs the manager and thereby reads the local file, so setBasePath has to
// run before it to have an effect on that read.
LocalizeManager* LocalizeManager::getInstance()
{
    static LocalizeManager instance;
    return &instance;
}

// At this point defaultLanguageType is still ENGLISH, so the fallback file is the English one. The
// virtual getLanguageType resolves to this class's version during construction, even for a derived
// object.
LocalizeManager::LocalizeManager()
{
    loadLocalLocalizedStrings();
}

// File names are appended directly, so the path must end with its own separator.
void LocalizeManager::setBasePath(const std::string& path)
{
    basePath = path;
}

Language::Type LocalizeManager::getLanguageType() const
{
    return Language::typeFromString(DeviceUtils::getCurrentLanguageCode());
}

std::string LocalizeManager::localize(const std::string& key)
{
    const auto found = localizedStrings.find(key);
    return found != localizedStrings.end() ? found->second : key;
}

void LocalizeManager::loadLocalLocalizedStrings()
{
    for (auto& [key, text] : readLocalLocalizedStrings()) {
        // Overwrites equal keys and keeps the others, unlike the remote loads, which replace the
        // whole table.
        localizedStrings[key] = std::move(text);
    }
}

std::map<std::string, std::string> LocalizeManager::readLocalLocalizedStrings() const
{
    std::map<std::string, std::string> entries;
    platform::FileUtils* files = platform::FileUtils::getInstance();
    std::string path = files->fullPathForFilename(basePath + getLocalLocalizeFileName(getLanguageType()));
    // Both an unresolved path and a resolved one without a file lead to the default language's
    // file.
    if (path.empty() || !files->isFileExist(path)) {
        path = files->fullPathForFilename(basePath + getLocalLocalizeFileName(defaultLanguageType));
        if (path.empty() || !files->isFileExist(path)) {
            return entries;
        }
    }
    for (const auto& line : StringUtils::split(files->getStringFromFile(path), "\n")) {
        std::string key;
        std::string quotedText;
        if (LocalizeManagerPrivate::splitEntry(line, key, quotedText)) {
            // When a key occurs on several lines, the last one wins.
            entries[key] = LocalizeManagerPrivate::unquote(quotedText);
        }
    }
    return entries;
}

std::string LocalizeManager::getLocalLocalizeFileName(const Language::Type& type) const
{
    return Language::stringFromType(type) + ".txt";
}

// Same name as the local file, so just the directory tells them apart. The formats differ
// (key="text" lines there, JSON here), so the two directories must not coincide.
std::string LocalizeManager::getRemoteLocalizeFileName(const Language::Type& type) const
{
    return Language::stringFromType(type) + ".txt";
}

std::string LocalizeManager::getLanguageCodesFileName() const
{
    return "language_codes.txt";
}

std::string LocalizeManager::writeDirectory() const
{
    return platform::FileUtils::getInstance()->getWritablePath() + RESOURCE_PATH;
}

void LocalizeManager::prepareForXRB(int newProjectId, Language::Type defaultLanguage,
                                    const std::function<void(bool)>& newCallback)
{
    // Stored before anything else, because codeInForce, the requests and finish all read these
    // members.
    projectId = newProjectId;
    defaultLanguageType = defaultLanguage;
    callback = newCallback;
    if (ServiceLocalizeRequest::S3_HOST.empty()) {
        finishWithTableState();
        return;
    }
    loadLanguageCodes();
    // Must follow loadLanguageCodes, since the list takes part in the choice. With a device set to
    // French, a list of "en" and "ja" and English as default, the code is "en"; an empty list
    // gives the default as well.
    const std::string code = codeInForce();
    loadRemoteLocalizedStrings(Language::typeFromString(code));
    // Only one branch starts. A due list goes first and its handler checks the string file
    // afterwards, which keeps the callback to a single call.
    if (needsUpdateLanguageCodes()) {
        fetchAndUpdateLanguageCodes();
    } else if (needsUpdateLocalizeFile(code)) {
        fetchAndUpdateLocalizeFile();
    } else {
        // Nothing is due, so the callback runs before prepareForXRB returns.
        finish(true);
    }
}

std::string LocalizeManager::codeInForce() const
{
    const std::string& code = Language::stringFromType(getLanguageType());
    return languageCodes.count(code) != 0 ? code : Language::stringFromType(defaultLanguageType);
}

void LocalizeManager::finish(bool succeeded) const
{
    if (callback) {
        callback(succeeded);
    }
}

// Used where no new file arrives: older text in the table still counts as success.
void LocalizeManager::finishWithTableState() const
{
    finish(!localizedStrings.empty());
}

// Without a cache file the present list stays. A cache that does not parse leaves the list empty,
// which needsUpdateLanguageCodes treats as due.
void LocalizeManager::loadLanguageCodes()
{
    const std::string path = writeDirectory() + getLanguageCodesFileName();
    if (platform::FileUtils::getInstance()->isFileExist(path)) {
        languageCodes = readJsonMap(path);
    }
}

void LocalizeManager::saveLanguageCodes()
{
    FileUtils::save(writeDirectory(), getLanguageCodesFileName(),
                    LocalizeManagerPrivate::jsonStringFromMap(languageCodes));
}

void LocalizeManager::loadRemoteLocalizedStrings(const Language::Type& type)
{
    const std::string path = writeDirectory() + getRemoteLocalizeFileName(type);
    if (platform::FileUtils::getInstance()->isFileExist(path)) {
        localizedStrings = readJsonMap(path);
    }
}

void LocalizeManager::saveRemoteLocalizedStrings(const Language::Type& type)
{
    FileUtils::save(writeDirectory(), getRemoteLocalizeFileName(type),
                    LocalizeManagerPrivate::jsonStringFromMap(localizedStrings));
}

bool LocalizeManager::needsUpdateLanguageCodes() const
{
    if (languageCodes.empty()) {
        return true;
    }
    // A time never stored reads as 0, which makes the list due. A list fetched 600 seconds ago
    // still serves; at 601 it is fetched again.
    const int lastFetch = platform::UserDefault::getInstance()->getIntegerForKey(LANGUAGE_CODES_FETCH_TIME_KEY, 0);
    return platform::Clock::difftime(platform::Clock::time(), lastFetch) > LANGUAGE_CODES_LIFETIME_SECONDS;
}

bool LocalizeManager::needsUpdateLocalizeFile(const std::string& code) const
{
    const auto listed = languageCodes.find(code);
    if (listed == languageCodes.end()) {
        // An unlisted code counts as due, but fetchAndUpdateLocalizeFile then finishes without
        // sending a request.
        return true;
    }
    const std::string cachePath = writeDirectory() + getRemoteLocalizeFileName(Language::typeFromString(code));
    if (!platform::FileUtils::getInstance()->isFileExist(cachePath)) {
        return true;
    }
    const int lastFetch = platform::UserDefault::getInstance()->getIntegerForKey(LOCALIZE_FILE_FETCH_TIME_KEY, 0);
    // Compared as text, which agrees with numeric order when both have the same number of digits:
    // "1700000100" is above a last fetch of 1700000000, so the file is due.
    return listed->second > std::to_string(lastFetch);
}

// The handlers capture this, so the manager must outlive the request. After a failure the string
// file is not asked for; the table decides the result.
void LocalizeManager::fetchAndUpdateLanguageCodes()
{
    LocalizeService::findLanguageCodes(
        projectId, [this](ServiceLocalizeLanguageCodesResponse* response) { onLanguageCodes(response); },
        [this](int) { finishWithTableState(); });
}

void LocalizeManager::onLanguageCodes(ServiceLocalizeLanguageCodesResponse* response)
{
    updateLastLanguageCodesFetchTime();
    languageCodes = response->getLanguageCodes();
    saveLanguageCodes();
    // The language is chosen again from the new list: if it now names the device language, the
    // code moves there from the default.
    if (needsUpdateLocalizeFile(codeInForce())) {
        fetchAndUpdateLocalizeFile();
    } else {
        finish(true);
    }
}

void LocalizeManager::fetchAndUpdateLocalizeFile()
{
    const std::string code = codeInForce();
    const auto listed = languageCodes.find(code);
    // Only a listed, all-digit timestamp goes into the URL; otherwise there is no file to ask for.
    if (listed == languageCodes.end() || !isAllDigits(listed->second)) {
        finishWithTableState();
        return;
    }
    // The handler holds its own copy of the code, so the answer is saved under the language that
    // was asked for even if the device language changes meanwhile.
    LocalizeService::findLocalizeFile(
        projectId, code, listed->second,
        [this, code](ServiceLocalizeFileResponse* response) { onLocalizeFile(code, response); },
        [this](int) { finishWithTableState(); });
}

void LocalizeManager::onLocalizeFile(const std::string& code, ServiceLocalizeFileResponse* response)
{
    // The table is replaced first because saveRemoteLocalizedStrings writes what the table holds.
    localizedStrings = response->getLocalizedStrings();
    saveRemoteLocalizedStrings(Language::typeFromString(code));
    updateLastLocalizeFileFetchTime();
    finish(true);
}

void LocalizeManager::updateLastLanguageCodesFetchTime()
{
    platform::UserDefault::getInstance()->setIntegerForKey(LANGUAGE_CODES_FETCH_TIME_KEY,
                                                           static_cast<int>(platform::Clock::time()));
}

void LocalizeManager::updateLastLocalizeFileFetchTime()
{
    platform::UserDefault::getInstance()->setIntegerForKey(LOCALIZE_FILE_FETCH_TIME_KEY,
                                                           static_cast<int>(platform::Clock::time()));
}

} // namespace core
} // namespace zf
