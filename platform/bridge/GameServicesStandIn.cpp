/*
 * Stands in for the Java game services class: sign-in, achievements and named saved games. Saved
 * games live in _savedData; with a storage folder set, those with a name are also files, read back
 * by setStorageFolder. A save updates memory first, then tries every name in _unwrittenGames;
 * names that fail stay there for a scheduled retry and a last attempt in the destructor. _mutex
 * guards this state, and the private helpers that load, write and delete games expect the caller
 * to hold it.
 */
#include "platform/bridge/GameServicesStandIn.h"

#include "platform/bridge/AndroidLog.h"
#include "platform/storage/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {

constexpr const char* STRING_RESULT = "()Ljava/lang/String;";
constexpr const char* LOG_TAG = "GameServices";
constexpr const char* HEX_DIGITS = "0123456789ABCDEF";

bool isKeptInFileName(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
        c == '-';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Lower-case hex digits are refused, as fileNameOf writes upper-case ones.
    return -1;
}

// The game name of a file name, when the file name is exactly what fileNameOf makes of it.
std::optional<std::string> gameNameOf(const std::string& fileName)
{
    std::string name;
    for (std::size_t i = 0; i < fileName.size(); ++i) {
        if (fileName[i] != '%') {
            name += fileName[i];
            continue;
        }
        // Two hex digits must follow the percent sign: "%4" has size 2, and 0 + 2 >= 2 rejects it,
        // while "%41" passes.
        if (i + 2 >= fileName.size() || hexValue(fileName[i + 1]) < 0 || hexValue(fileName[i + 2]) < 0) {
            return std::nullopt;
        }
        name += static_cast<char>(hexValue(fileName[i + 1]) * 16 + hexValue(fileName[i + 2]));
        i += 2;
    }
    // Encoding again rejects other spellings: "%41" decodes to "A", whose file name is "A". So two
    // different file names cannot load as the same game.
    if (GameServicesStandIn::fileNameOf(name) != fileName) {
        return std::nullopt;
    }
    return name;
}

void warn(const std::string& text)
{
    AndroidLog::getInstance().write(AndroidLog::PRIORITY_WARN, LOG_TAG, text);
}

} // namespace

GameServicesStandIn::GameServicesStandIn(const Context& context)
    : StandIn(context, "google/GooglePlayGameServicesUtils")
{
    define("isConnected", "()Z", [this](const JavaArguments&) { return JavaValue(isConnected()); });
    define("signIn", "()V", [this](const JavaArguments&) {
        // The setter runs before the native callback, so the game already finds the new state
        // there.
        answer("nativeConnectCallback", snapshot(_mutex, _connectAnswer), flagArguments,
               std::function<void(const bool&)>([this](bool flag) { setConnected(flag); }));
        return JavaValue {};
    });
    define("signOut", "()V", [this](const JavaArguments&) {
        answer("nativeDisconnectCallback", snapshot(_mutex, _disconnectAnswer), flagArguments,
               std::function<void(const bool&)>([this](bool flag) {
                   // A false answer leaves the connection as it was.
                   if (flag) {
                       setConnected(false);
                   }
               }));
        return JavaValue {};
    });
    define("getId", STRING_RESULT, [this](const JavaArguments&) {
        std::lock_guard<std::mutex> lock(_mutex);
        return JavaValue(_playerId);
    });
    define("getName", STRING_RESULT, [this](const JavaArguments&) {
        std::lock_guard<std::mutex> lock(_mutex);
        return JavaValue(_playerName);
    });
    define("displayAchievements", "()V", [this](const JavaArguments&) {
        showOnEngineThread(hooks().showAchievements, "showAchievements", getUnlockedAchievements());
        return JavaValue {};
    });
    define("unlockAchievement", "(Ljava/lang/String;)V", [this](const JavaArguments& arguments) {
        const std::string& id = std::get<std::string>(arguments[0]);
        std::lock_guard<std::mutex> lock(_mutex);
        // A repeated unlock is ignored, so the list keeps the order of first unlocks.
        if (std::find(_unlockedAchievements.begin(), _unlockedAchievements.end(), id) == _unlockedAchievements.end()) {
            _unlockedAchievements.push_back(id);
        }
        return JavaValue {};
    });
    defineLogged("displayLeaderboard", "(Ljava/lang/String;)V");
    defineLogged("submitScoreLeaderboard", "(Ljava/lang/String;I)V");

    defineLogged("setSaveSyncFrequency", "(I)V");
    define("saveData", "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V", [this](const JavaArguments& arguments) {
        const auto& buffer = std::get<JavaByteBuffer>(arguments[1]);
        std::string bytes;
        // A null or empty buffer still saves the game, with no bytes.
        if (buffer.address != nullptr && buffer.capacity > 0) {
            bytes.assign(buffer.address, static_cast<std::size_t>(buffer.capacity));
        }
        setSavedData(std::get<std::string>(arguments[0]), bytes);
        return JavaValue {};
    });
    define("loadData", "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", [this](const JavaArguments& arguments) {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto it = _savedData.find(std::get<std::string>(arguments[0]));
        if (it == _savedData.end()) {
            return JavaValue(JavaByteBuffer {});
        }
        // The returned buffer points into _loadedBuffer, so it holds only until the next loadData
        // that finds a game. The separate copy keeps a later save or removal of the same game from
        // changing the bytes under the reader.
        _loadedBuffer = it->second;
        return JavaValue(JavaByteBuffer {_loadedBuffer.data(), static_cast<int>(_loadedBuffer.size())});
    });
    define("syncData", "(Ljava/lang/String;)V", [this](const JavaArguments& arguments) {
        // Copied because the answer can fire after the arguments are gone. Syncing changes no
        // data; the script alone sets the flag.
        const std::string name = std::get<std::string>(arguments[0]);
        answer("nativeSyncFinishedCallback", snapshot(_mutex, _syncAnswer), [name](bool flag) {
            return NativeArguments(std::tuple<std::string, bool> {name, flag});
        });
        return JavaValue {};
    });
    define("removeData", "(Ljava/lang/String;)V", [this](const JavaArguments& arguments) {
        const std::string& name = std::get<std::string>(arguments[0]);
        std::lock_guard<std::mutex> lock(_mutex);
        _savedData.erase(name);
        // If the name stayed here, the next retry would write the removed game again, as an empty
        // file.
        _unwrittenGames.erase(name);
        deleteStoredGame(name);
        return JavaValue {};
    });
}

GameServicesStandIn::~GameServicesStandIn()
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!writeUnwrittenGames()) {
        warn("saved games still unwritten at exit are lost");
    }
}

void GameServicesStandIn::setStorageFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // "saves" becomes "saves/", since paths are built by plain joining. An empty folder turns
    // storage off.
    _storageFolder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    if (!_storageFolder.empty()) {
        // Files replace games of the same name in memory; other games stay.
        loadStoredGames();
    }
}

std::string GameServicesStandIn::fileNameOf(const std::string& name)
{
    std::string fileName;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Percent signs are encoded too, which keeps decoding unambiguous. So is a leading dot, so
        // "." and ".." never become file names: ".." gives "%2E." and "my save" gives "my%20save".
        if (isKeptInFileName(c) && !(i == 0 && c == '.')) {
            fileName += c;
        } else {
            // char may be signed; without the conversion a byte such as 0xC3 could give a negative
            // table index.
            const auto byte = static_cast<unsigned char>(c);
            fileName += '%';
            fileName += HEX_DIGITS[byte >> 4];
            fileName += HEX_DIGITS[byte & 0x0F];
        }
    }
    return fileName;
}

void GameServicesStandIn::loadStoredGames()
{
    std::error_code error;
    // A missing folder is not an error: nothing has been stored yet, and storeGame creates it.
    if (!std::filesystem::exists(_storageFolder, error)) {
        return;
    }
    // What a write cut short left; a write still running elsewhere is skipped below.
    FileUtils::getInstance()->removeStaleTemporaryFiles(_storageFolder);
    // Iterated without exceptions: a folder that fails half way keeps what was read.
    std::filesystem::directory_iterator entries(_storageFolder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        const std::string fileName = entry.path().filename().string();
        if (platform::FileUtils::isTemporaryFileName(fileName)) {
            continue;
        }
        const std::optional<std::string> name = gameNameOf(fileName);
        if (!name) {
            warn("skipped " + fileName + " in the saved-games folder: not a saved-game name");
            continue;
        }
        std::ifstream in;
        std::error_code notRegular;
        // A folder or other non-regular entry leaves the stream closed and ends in the warning
        // below.
        if (entry.is_regular_file(notRegular)) {
            in.open(entry.path(), std::ios::binary);
        }
        if (!in.is_open()) {
            warn("skipped the saved game " + fileName + ": it cannot be read");
            continue;
        }
        _savedData[*name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Holds a failure from opening the folder or from a step of the loop; either one ends the
    // loop.
    if (error) {
        warn("cannot read the saved-games folder " + _storageFolder + ": " + error.message());
    }
}

std::string GameServicesStandIn::storedPathOf(const std::string& name) const
{
    return _storageFolder.empty() || name.empty() ? "" : _storageFolder + fileNameOf(name);
}

bool GameServicesStandIn::storeGame(const std::string& name, const std::string& bytes) const
{
    if (_storageFolder.empty()) {
        // True means nothing is left to do: without a folder a retry could not help, so the name
        // may leave _unwrittenGames.
        return true;
    }
    const std::string path = storedPathOf(name);
    if (path.empty()) {
        warn("a saved game without a name is kept in memory only");
        return true;
    }
    // The error is ignored because the write below reports failure if the folder could not be
    // made.
    std::error_code ignored;
    std::filesystem::create_directories(_storageFolder, ignored);
    return FileUtils::getInstance()->writeStringToFile(bytes, path);
}

bool GameServicesStandIn::writeUnwrittenGames()
{
    for (auto it = _unwrittenGames.begin(); it != _unwrittenGames.end();) {
        // A failed write does not stop the others; erase and next both give the following name, so
        // the loop survives removals.
        it = storeGame(*it, _savedData[*it]) ? _unwrittenGames.erase(it) : std::next(it);
    }
    return _unwrittenGames.empty();
}

void GameServicesStandIn::scheduleRetryIfUnwritten()
{
    // One pending retry is enough, as it tries every unwritten game.
    if (_unwrittenGames.empty() || _retryScheduled) {
        return;
    }
    _retryScheduled = true;
    schedule(WRITE_RETRY_SECONDS, [this] {
        std::lock_guard<std::mutex> lock(_mutex);
        // Cleared first, or the call below would return early and the retries would end.
        _retryScheduled = false;
        writeUnwrittenGames();
        scheduleRetryIfUnwritten();
    });
}

void GameServicesStandIn::deleteStoredGame(const std::string& name) const
{
    const std::string path = storedPathOf(name);
    std::error_code error;
    // remove returns false without an error when the file does not exist, which is no reason to
    // warn.
    if (!path.empty() && !std::filesystem::remove(path, error) && error) {
        warn("cannot delete the saved game " + path + ": " + error.message());
    }
}

void GameServicesStandIn::setConnected(bool connected)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _connected = connected;
}

bool GameServicesStandIn::isConnected() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _connected;
}

void GameServicesStandIn::setPlayerId(const std::string& id)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _playerId = id;
}

void GameServicesStandIn::setPlayerName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _playerName = name;
}

void GameServicesStandIn::setConnectAnswer(const ScriptedAnswer<bool>& answer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _connectAnswer = answer;
}

void GameServicesStandIn::setDisconnectAnswer(const ScriptedAnswer<bool>& answer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _disconnectAnswer = answer;
}

void GameServicesStandIn::setSyncAnswer(const ScriptedAnswer<bool>& answer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _syncAnswer = answer;
}

void GameServicesStandIn::setSavedData(const std::string& name, const std::string& bytes)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Memory is updated before the disk, so getSavedData and loadData return the new bytes
        // even if the write fails.
        _savedData[name] = bytes;
        _unwrittenGames.insert(name);
        // Older failures are tried again as well, so a save can report failure because of another
        // game.
        if (writeUnwrittenGames()) {
            return;
        }
        warn("cannot write the saved game " + storedPathOf(*_unwrittenGames.begin()) +
             "; kept in memory and written again later");
        scheduleRetryIfUnwritten();
    }
    // Runs after the mutex is released, so the hook may call back into this object.
    if (hooks().savingFailed) {
        hooks().savingFailed();
    } else {
        logMissingHook("savingFailed");
    }
}

std::optional<std::string> GameServicesStandIn::getSavedData(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _savedData.find(name);
    // A game saved with no bytes gives an empty string, a missing one nullopt.
    return it != _savedData.end() ? std::optional<std::string>(it->second) : std::nullopt;
}

void GameServicesStandIn::notifyChangedExternally(const StringList& names)
{
    // Only tells the game about a change; the saved data here stays as it is.
    fire("nativeDataChangedExternallyCallback", std::tuple<StringList> {names});
}

std::vector<std::string> GameServicesStandIn::getUnlockedAchievements() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _unlockedAchievements;
}

} // namespace platform
