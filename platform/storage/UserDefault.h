#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// The key-value settings store. Values are kept as text under plain string
// keys and parsed on each typed read; a missing or unparsable value reads as
// the given default. A set is visible at once; flush() writes the whole store
// to its file by atomic replace, so a crash leaves the previous or the new
// file. All members are safe to call from any thread.
class UserDefault {
public:
    static constexpr const char* kFileName = "settings.plist";

    // The process-wide store, kept in kFileName under the writable path.
    static UserDefault* getInstance();
    // Flushes and drops the process-wide store; the next getInstance() loads it again.
    static void destroyInstance();

    // A store backed by the given file, loaded now; a missing or broken file gives an empty
    // store, and a broken one is first copied beside it as "<file>.bak" (or "<file>.N.bak").
    explicit UserDefault(std::string filePath);
    // Flushes.
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    std::vector<std::uint8_t> getDataForKey(const std::string& key,
                                            const std::vector<std::uint8_t>& defaultValue = {}) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void setDataForKey(const std::string& key, const std::vector<std::uint8_t>& value);

    // Writes the store when it changed since the last flush; false when the write failed.
    bool flush();

    const std::string& getFilePath() const { return _filePath; }

private:
    bool lookup(const std::string& key, std::string& text) const;
    void store(const std::string& key, std::string text);
    // Copies the unreadable file beside itself before the next flush replaces it.
    void keepUnreadableFile() const;

    const std::string _filePath;
    mutable std::mutex _valuesMutex;
    std::map<std::string, std::string> _values;
    bool _dirty = false;
    // Whether the last write failed, so that a run of failures is logged once.
    bool _failing = false;
    // Serialises flushes so an older snapshot never replaces a newer one.
    std::mutex _flushMutex;
};

} // namespace platform
