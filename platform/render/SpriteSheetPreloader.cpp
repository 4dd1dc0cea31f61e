/*
 * Keeps a table of sheets by full path, each going from queued to reading to read, and starts up
 * to four workers as requests come in. One mutex guards the table, the queue and the stop flag,
 * and is let go while a sheet is read and decoded. Workers and take wait on the same condition
 * variable, the first for a queued path, the second for a sheet being read.
 */
#include "platform/render/SpriteSheetPreloader.h"

#include "platform/storage/FileUtils.h"

#include <algorithm>
#include <utility>

namespace platform {

SpriteSheetPreloader* SpriteSheetPreloader::getInstance()
{
    static SpriteSheetPreloader instance;
    return &instance;
}

// The workers read through FileUtils: made first, it is destroyed after they are joined.
SpriteSheetPreloader::SpriteSheetPreloader()
{
    FileUtils::getInstance();
}

SpriteSheetPreloader::~SpriteSheetPreloader()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _changed.notify_all();
    for (std::thread& worker : _workers) {
        worker.join();
    }
}

SpriteSheetPreloader::Sheet SpriteSheetPreloader::read(const std::string& fullPath)
{
    Sheet sheet;
    sheet.file = SpriteSheetFile::read(fullPath);
    if (sheet.file.isUsable()) {
        sheet.pixels = TexturePixels::fromFile(sheet.file.texturePath);
    }
    return sheet;
}

void SpriteSheetPreloader::preload(const std::string& fullPath)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_entries.emplace(fullPath, Entry()).second) {
            return;
        }
        _queue.push_back(fullPath);
        // With one idle worker and one path queued, 1 < min(4, 1) fails and that worker serves it;
        // a second waiting path would start another.
        if (_workers.size() < std::min<std::size_t>(WORKERS, _queue.size())) {
            _workers.emplace_back(&SpriteSheetPreloader::work, this);
        }
    }
    _changed.notify_one();
}

bool SpriteSheetPreloader::isRead(const std::string& fullPath)
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto entry = _entries.find(fullPath);
    return entry != _entries.end() && entry->second.state == State::READ;
}

bool SpriteSheetPreloader::isQueued(const std::string& fullPath)
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _entries.count(fullPath) != 0;
}

std::optional<SpriteSheetPreloader::Sheet> SpriteSheetPreloader::take(const std::string& fullPath)
{
    std::unique_lock<std::mutex> lock(_mutex);
    auto entry = _entries.find(fullPath);
    if (entry == _entries.end()) {
        return std::nullopt;
    }
    if (entry->second.state == State::QUEUED) {
        // Leaves both the queue and the table under the lock, so no worker can start the same
        // sheet during the read here.
        _queue.erase(std::find(_queue.begin(), _queue.end(), fullPath));
        _entries.erase(entry);
        lock.unlock();
        return read(fullPath);
    }
    // Entries are not moved by other insertions, unlike iterators.
    Entry& found = entry->second;
    _changed.wait(lock, [&found] { return found.state == State::READ; });
    Sheet sheet = std::move(found.sheet);
    _entries.erase(fullPath);
    return sheet;
}

void SpriteSheetPreloader::work()
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) {
            return;
        }
        const std::string path = std::move(_queue.front());
        _queue.pop_front();
        // Only a queued entry is taken away, so this one stays until it is read.
        Entry& entry = _entries.at(path);
        // Set before the lock is released: take then waits for this entry instead of erasing it
        // while `entry` refers to it.
        entry.state = State::READING;
        lock.unlock();
        Sheet sheet = read(path);
        lock.lock();
        entry.sheet = std::move(sheet);
        entry.state = State::READ;
        // Wakes all, since waking just one could pick an idle worker and leave take asleep.
        _changed.notify_all();
    }
}

} // namespace platform
