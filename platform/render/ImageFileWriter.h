#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class Image;

// Writes PNG files on a thread of its own, one after another, as cache files
// (FileUtils::writeCacheFile: made again when a crash left them unreadable). A write
// owns its pixels (a copy, or pixels handed over), so the engine's objects are never
// touched off the engine thread; whoever waits for the result polls it on the engine thread.
class ImageFileWriter {
public:
    class Write {
    public:
        // RGBA8888 pixels, top row first, as Image::initWithRawData takes them.
        Write(std::vector<std::uint8_t>&& rgba, int width, int height, bool premultiplied, std::string path,
              bool isToRGB);
        ~Write();
        Write(const Write&) = delete;
        Write& operator=(const Write&) = delete;

        bool isFinished() const { return _finished.load(std::memory_order_acquire); }
        // Meaningful once finished.
        bool isSaved() const { return _saved; }

    private:
        friend class ImageFileWriter;

        Image* _image;
        const std::string _path;
        const bool _isToRGB;
        bool _saved = false;
        std::atomic<bool> _finished {false};
    };

    static ImageFileWriter* getInstance();

    ImageFileWriter();
    // Finishes every queued write first.
    ~ImageFileWriter();
    ImageFileWriter(const ImageFileWriter&) = delete;
    ImageFileWriter& operator=(const ImageFileWriter&) = delete;

    // Queues the image, encoded as Image::encodePng does, for the path.
    std::shared_ptr<const Write> write(const Image& image, const std::string& path, bool isToRGB);
    // The same for pixels handed over, as Image::takeData gives them: no copy is made.
    std::shared_ptr<const Write> write(std::vector<std::uint8_t>&& rgba, int width, int height, bool premultiplied,
                                       const std::string& path, bool isToRGB);
    // Whether a queued or running write has this path.
    bool isWriting(const std::string& path) const;
    // Returns once no queued or running write has this path.
    void waitUntilWritten(const std::string& path);
    void waitForAll();

private:
    void work();
    bool isPending(const std::string& path) const;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::shared_ptr<Write>> _queue;
    // The write being done, still counted as pending.
    std::shared_ptr<Write> _running;
    bool _stopping = false;
    std::thread _worker;
};

} // namespace platform
