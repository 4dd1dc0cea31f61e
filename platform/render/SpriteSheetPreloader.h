#pragma once

#include "platform/render/SpriteSheetFile.h"
#include "platform/render/TexturePixels.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform {

// Reads sprite sheets and decodes their pictures on worker threads ahead of their
// loading, so that loading them on the GL thread is left with the upload. Nothing it
// does is seen until a sheet is taken.
class SpriteSheetPreloader {
public:
    struct Sheet {
        SpriteSheetFile file;
        // Empty when the sheet is unusable or its picture unreadable.
        TexturePixels pixels;
    };

    static constexpr int WORKERS = 4;

    static SpriteSheetPreloader* getInstance();

    SpriteSheetPreloader();
    // Drops what was not taken; waits for the sheets being read.
    ~SpriteSheetPreloader();
    SpriteSheetPreloader(const SpriteSheetPreloader&) = delete;
    SpriteSheetPreloader& operator=(const SpriteSheetPreloader&) = delete;

    // Queues the sheet at the full path; one already queued or read is left as it is.
    void preload(const std::string& fullPath);
    // The sheet read ahead, waiting while a worker reads it (and reading it here when
    // no worker has started it); none when it was not queued or was taken already.
    std::optional<Sheet> take(const std::string& fullPath);
    // Whether a worker has read the sheet, so that taking it does not wait.
    bool isRead(const std::string& fullPath);
    // Whether the sheet was queued and is not taken yet.
    bool isQueued(const std::string& fullPath);

private:
    enum class State { QUEUED, READING, READ };
    struct Entry {
        State state = State::QUEUED;
        Sheet sheet;
    };

    static Sheet read(const std::string& fullPath);
    void work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::string> _queue;
    std::unordered_map<std::string, Entry> _entries;
    bool _stopping = false;
    std::vector<std::thread> _workers;
};

} // namespace platform
