/*
 * Holds settings as text in a map and saves them as a property list. Setters format a value and
 * pass it to store, which marks the map dirty when the text differs; getters copy the text out
 * through lookup and parse it after the lock is released. flush copies the map under _valuesMutex
 * and writes that copy without holding it, while _flushMutex keeps the writes in order. The shared
 * store is created on first use, and destroying a store flushes it.
 */
#include "platform/storage/UserDefault.h"

#include "platform/storage/FileUtils.h"
#include "platform/storage/PropertyList.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and emits them as four 6-bit digits, padding a short last group
// with '='. The single byte 0x4D gives the chunk 0x4D0000, whose first two digits are 19 and 16,
// so the text is TQ==.
std::string encodeBase64(const std::vector<std::uint8_t>& data)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        std::uint32_t chunk = static_cast<std::uint32_t>(data[i]) << 16;
        if (i + 1 < data.size()) {
            chunk |= static_cast<std::uint32_t>(data[i + 1]) << 8;
        }
        if (i + 2 < data.size()) {
            chunk |= data[i + 2];
        }
        text += kBase64Alphabet[(chunk >> 18) & 63];
        text += kBase64Alphabet[(chunk >> 12) & 63];
        text += i + 1 < data.size() ? kBase64Alphabet[(chunk >> 6) & 63] : '=';
        text += i + 2 < data.size() ? kBase64Alphabet[chunk & 63] : '=';
    }
    return text;
}

// Gives -1 for a character outside the alphabet, including '=', which is how decodeBase64 rejects
// misplaced padding.
int base64Digit(char c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}

// Empty text decodes to empty data and succeeds. On failure data may hold the groups decoded so
// far, so callers must not use it then.
bool decodeBase64(const std::string& text, std::vector<std::uint8_t>& data)
{
    if (text.size() % 4 != 0) {
        return false;
    }
    data.clear();
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Padding counts only in the last group, and a '=' in third place only when the fourth is
        // one too. TQ== has padding 2, so two digits are read and one byte is written; in TQ=A the
        // '=' is read as a digit and fails.
        int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        std::uint32_t chunk = 0;
        for (int j = 0; j < 4 - padding; ++j) {
            int digit = base64Digit(text[i + j]);
            if (digit < 0) {
                return false;
            }
            chunk |= static_cast<std::uint32_t>(digit) << (18 - 6 * j);
        }
        data.push_back(static_cast<std::uint8_t>(chunk >> 16));
        if (padding < 2) {
            data.push_back(static_cast<std::uint8_t>(chunk >> 8));
        }
        if (padding < 1) {
            data.push_back(static_cast<std::uint8_t>(chunk));
        }
    }
    return true;
}

// Accepts text only when parse consumes all of it, so 12abc fails, though the strto functions skip
// leading white space. number may be changed even on failure.
template <typename Number, typename Parse>
bool parseWhole(const std::string& text, Number& number, Parse parse)
{
    // With empty text, end would equal both the start and the end of the text, and the final test
    // would pass.
    if (text.empty()) {
        return false;
    }
    // The strto functions set errno on a range error but leave it alone on success, so an old
    // value must be cleared first.
    errno = 0;
    char* end = nullptr;
    number = parse(text.c_str(), &end);
    return errno != ERANGE && end == text.c_str() + text.size();
}

std::string realText(double value, int digits)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

std::unique_ptr<UserDefault>& sharedStore()
{
    static std::unique_ptr<UserDefault> store;
    return store;
}

std::mutex& sharedStoreMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

UserDefault* UserDefault::getInstance()
{
    // FileUtils must exist before the store's slot, so it outlives the flush at exit.
    FileUtils* files = FileUtils::getInstance();
    // Held through the construction, so two threads making the first call cannot load the file
    // twice.
    std::lock_guard<std::mutex> lock(sharedStoreMutex());
    std::unique_ptr<UserDefault>& store = sharedStore();
    if (!store) {
        store = std::make_unique<UserDefault>(files->getWritablePath() + kFileName);
    }
    return store.get();
}

// Pointers from earlier getInstance() calls dangle afterwards. The flush runs under the lock, so a
// getInstance() on another thread waits and then loads the file as it was left.
void UserDefault::destroyInstance()
{
    std::lock_guard<std::mutex> lock(sharedStoreMutex());
    sharedStore().reset();
}

UserDefault::UserDefault(std::string filePath) : _filePath(std::move(filePath))
{
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(_filePath)) {
        return;
    }
    ValueMap stored;
    if (!PropertyList::readMap(files->getStringFromFile(_filePath), stored)) {
        // The file must be copied now, because the first flush after a change replaces it.
        keepUnreadableFile();
        return;
    }
    // Values of other types are turned into text here, as the typed getters parse text. _dirty
    // stays false, so loading alone causes no write.
    for (const auto& entry : stored) {
        _values[entry.first] = entry.second.asString();
    }
}

void UserDefault::keepUnreadableFile() const
{
    constexpr int kMaxBackups = 100;
    // Tries settings.plist.bak, then settings.plist.1.bak and so on up to .99.bak, and takes the
    // first free name, so earlier backups stay.
    for (int number = 0; number < kMaxBackups; ++number) {
        const std::string backup = _filePath + (number == 0 ? "" : "." + std::to_string(number)) + ".bak";
        std::error_code error;
        if (std::filesystem::exists(backup, error)) {
            continue;
        }
        // Without an overwrite option copy_file fails if the target exists, so a backup that
        // appears after the check above is not replaced.
        if (std::filesystem::copy_file(_filePath, backup, error)) {
            std::fprintf(stderr, "settings: %s cannot be read; kept as %s, starting from the defaults\n",
                         _filePath.c_str(), backup.c_str());
            return;
        }
        break;
    }
    std::fprintf(stderr, "settings: %s cannot be read and could not be kept; starting from the defaults\n",
                 _filePath.c_str());
}

UserDefault::~UserDefault()
{
    flush();
}

// Copies the text out so that callers can parse it without the lock. When the key is missing, text
// is left unchanged.
bool UserDefault::lookup(const std::string& key, std::string& text) const
{
    std::lock_guard<std::mutex> lock(_valuesMutex);
    auto found = _values.find(key);
    if (found == _values.end()) {
        return false;
    }
    text = found->second;
    return true;
}

void UserDefault::store(const std::string& key, std::string text)
{
    std::lock_guard<std::mutex> lock(_valuesMutex);
    // A value the store holds already leaves the file as it is: its flush writes nothing.
    auto [entry, added] = _values.try_emplace(key, text);
    // try_emplace was given text as an lvalue and so copied it, which leaves it intact for this
    // comparison and the move. _dirty is set under the same lock as the value, so a flush sees
    // both or neither.
    if (added || entry->second != text) {
        entry->second = std::move(text);
        _dirty = true;
    }
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const
{
    std::string text;
    if (!lookup(key, text)) {
        return defaultValue;
    }
    // Only these two exact words count; a stored 1 gives the default.
    return text == "true" ? true : text == "false" ? false : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const
{
    std::string text;
    long number = 0;
    bool parsed =
        lookup(key, text) && parseWhole(text, number, [](const char* s, char** e) { return std::strtol(s, e, 10); });
    // long can be wider than int: 3000000000 then parses but fails this check, and where long has
    // 32 bits parseWhole rejects it. 12.5 gives the default as well, since parsing stops at the
    // point.
    return parsed && number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const
{
    std::string text;
    float number = 0.0f;
    // strtof applies the limits of float, so 1e40 is a range error and gives the default.
    return lookup(key, text) && parseWhole(text, number, std::strtof) ? number : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const
{
    std::string text;
    double number = 0.0;
    return lookup(key, text) && parseWhole(text, number, std::strtod) ? number : defaultValue;
}

// Returns the stored text whichever setter wrote it: an integer 7 reads as the string 7.
std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const
{
    std::string text;
    return lookup(key, text) ? text : defaultValue;
}

std::vector<std::uint8_t> UserDefault::getDataForKey(const std::string& key,
                                                     const std::vector<std::uint8_t>& defaultValue) const
{
    std::string text;
    std::vector<std::uint8_t> data;
    // A failed decode may leave partial bytes in data, which are dropped in favour of the default.
    return lookup(key, text) && decodeBase64(text, data) ? data : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    store(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    store(key, std::to_string(value));
}

// Nine significant digits are enough to tell any two floats apart; setDoubleForKey needs 17 for
// the same reason.
void UserDefault::setFloatForKey(const std::string& key, float value)
{
    store(key, realText(value, 9));
}

void UserDefault::setDoubleForKey(const std::string& key, double value)
{
    store(key, realText(value, 17));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    store(key, value);
}

void UserDefault::setDataForKey(const std::string& key, const std::vector<std::uint8_t>& value)
{
    store(key, encodeBase64(value));
}

bool UserDefault::flush()
{
    // Taken before _valuesMutex, and store and lookup take only the latter, so the two locks
    // cannot deadlock. It also guards _failing.
    std::lock_guard<std::mutex> flushLock(_flushMutex);
    ValueMap snapshot;
    {
        std::lock_guard<std::mutex> lock(_valuesMutex);
        if (!_dirty) {
            return true;
        }
        for (const auto& entry : _values) {
            snapshot.emplace(entry.first, Value(entry.second));
        }
        // Cleared together with taking the snapshot, so a set made during the write marks the
        // store dirty again and reaches the next flush.
        _dirty = false;
    }
    // Written without _valuesMutex, so getters and setters do not wait for the disk.
    if (PropertyList::writeToFile(snapshot, _filePath)) {
        _failing = false;
        return true;
    }
    if (!_failing) {
        std::fprintf(stderr, "settings: %s cannot be written; the settings are kept until a write succeeds\n",
                     _filePath.c_str());
        _failing = true;
    }
    // The snapshot did not reach the file, so the next flush must try again even if nothing is set
    // in between.
    std::lock_guard<std::mutex> lock(_valuesMutex);
    _dirty = true;
    return false;
}

} // namespace platform
