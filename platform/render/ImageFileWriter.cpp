/*
 * Encodes pictures to PNG and saves them on one background thread, so the caller only pays for
 * queueing. write() wraps the pixels in a shared Write and queues it; work() takes the writes in
 * order, holds each in _running while it is saved with the mutex released, then lets it go. The
 * caller follows its own write through the atomic flag, and _changed wakes both the worker and
 * anyone waiting for a path.
 */
#include "platform/render/ImageFileWriter.h"

#include "platform/render/Image.h"
#include "platform/storage/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace platform {

ImageFileWriter::Write::Write(std::vector<std::uint8_t>&& rgba, int width, int height, bool premultiplied,
                              std::string path, bool isToRGB)
    : _image(new Image()), _path(std::move(path)), _isToRGB(isToRGB)
{
    // Never autoreleased: this write is its one owner, on whichever thread it ends.
    _image->initWithRawData(std::move(rgba), width, height, premultiplied);
}

ImageFileWriter::Write::~Write()
{
    _image->release();
}

ImageFileWriter* ImageFileWriter::getInstance()
{
    static ImageFileWriter instance;
    return &instance;
}

// The worker writes through FileUtils: made first, it is destroyed after this writer has
// joined its worker.
ImageFileWriter::ImageFileWriter()
{
    FileUtils::getInstance();
}

ImageFileWriter::~ImageFileWriter()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_worker.joinable()) {
        _worker.join();
    }
}

std::shared_ptr<const ImageFileWriter::Write> ImageFileWriter::write(const Image& image, const std::string& path,
                                                                     bool isToRGB)
{
    return write(std::vector<std::uint8_t>(image.getData(), image.getData() + image.getDataLen()), image.getWidth(),
                 image.getHeight(), image.isPremultiplied(), path, isToRGB);
}

std::shared_ptr<const ImageFileWriter::Write> ImageFileWriter::write(std::vector<std::uint8_t>&& rgba, int width,
                                                                     int height, bool premultiplied,
                                                                     const std::string& path, bool isToRGB)
{
    auto write = std::make_shared<Write>(std::move(rgba), width, height, premultiplied, path, isToRGB);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(write);
        // The thread starts with the first write. Checking under the mutex keeps two first callers
        // from both starting one.
        if (!_worker.joinable()) {
            _worker = std::thread(&ImageFileWriter::work, this);
        }
    }
    _changed.notify_all();
    return write;
}

// The caller must hold _mutex. _running is checked too, because work() has already taken that
// write off the queue.
bool ImageFileWriter::isPending(const std::string& path) const
{
    return (_running != nullptr && _running->_path == path) ||
        std::any_of(_queue.begin(), _queue.end(), [&path](const auto& write) { return write->_path == path; });
}

bool ImageFileWriter::isWriting(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return isPending(path);
}

void ImageFileWriter::waitUntilWritten(const std::string& path)
{
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [this, &path] { return !isPending(path); });
}

void ImageFileWriter::waitForAll()
{
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [this] { return _queue.empty() && _running == nullptr; });
}

void ImageFileWriter::work()
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // Waking with nothing queued means _stopping is set, so a stop still drains the queue
        // before the thread ends.
        if (_queue.empty()) {
            return;
        }
        _running = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        std::vector<std::uint8_t> png;
        // Only this thread changes _running, so it can be read here without the lock while callers
        // go on queueing.
        _running->_saved = _running->_image->encodePng(&png, _running->_isToRGB) &&
            FileUtils::getInstance()->writeCacheFile(png, _running->_path);
        if (!_running->_saved) {
            std::fprintf(stderr, "image file writer: writing %s failed\n", _running->_path.c_str());
        }
        // Stored after _saved: the release pairs with the acquire in isFinished(), so whoever sees
        // true also reads the final _saved.
        _running->_finished.store(true, std::memory_order_release);
        lock.lock();
        // Cleared under the lock and before the notify, so woken waiters find the path no longer
        // pending.
        _running.reset();
        _changed.notify_all();
    }
}

} // namespace platform
