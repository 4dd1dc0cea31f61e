#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// The device log of the Java platform, on the desktop: every line goes to an in-memory
// test log and to a file when one is set; warnings and errors also go to stderr.
class AndroidLog {
public:
    enum Priority {
        PRIORITY_VERBOSE = 2,
        PRIORITY_DEBUG = 3,
        PRIORITY_INFO = 4,
        PRIORITY_WARN = 5,
        PRIORITY_ERROR = 6
    };

    struct Line {
        int priority;
        std::string tag;
        std::string text;
    };

    // The test log keeps the newest lines only; the file gets every line.
    static constexpr std::size_t LINE_CAPACITY = 100000;

    static AndroidLog& getInstance();

    void write(int priority, const std::string& tag, const std::string& text);
    // printf-style form of write.
    void print(int priority, const char* tag, const char* format, ...) __attribute__((format(printf, 4, 5)));

    std::vector<Line> getLines() const;
    void clear();
    // Appends every later line to this file as well; "" stops. False when it cannot be opened.
    bool setFile(const std::string& path);
    bool hasFile() const;
    // A line for the file alone (the Java side's calls and answers), as write formats it.
    void writeToFile(int priority, const std::string& tag, const std::string& text);
    // Stops the copy of warnings and errors to stderr (tests that expect them keep their output clean).
    void setStderrEnabled(bool enabled);

    // The engine's assertion report: "<file> function:<function> line:<line>" at
    // PRIORITY_ERROR; the program goes on.
    void assertionFailed(const char* file, const char* function, int line, const char* message);

private:
    AndroidLog() = default;

    mutable std::mutex _mutex;
    std::deque<Line> _lines;
    std::string _filePath;
    bool _stderrEnabled = true;
};

} // namespace platform

// Logs an assertion report when the condition is false and continues.
#define PLATFORM_ASSERT(condition, message)                                                                            \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            ::platform::AndroidLog::getInstance().assertionFailed(__FILE__, __func__, __LINE__, (message));            \
        }                                                                                                              \
    } while (false)
