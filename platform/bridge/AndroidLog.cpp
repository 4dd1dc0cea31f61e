/*
 * Formats log lines and hands them to a bounded list, an optional file and stderr, all under one
 * mutex. print and assertionFailed end in write, which takes the mutex itself, so neither may hold
 * it when calling. writeToFile bypasses the list and stderr.
 */
#include "platform/bridge/AndroidLog.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>

namespace platform {

namespace {

char priorityLetter(int priority)
{
    static constexpr char LETTERS[] = "??VDIWEF";
    // The priority is the index: 5 gives W, while 0, 1 and values outside 0 to 7 give a question
    // mark.
    return priority >= 0 && priority < 8 ? LETTERS[priority] : '?';
}

std::string formatted(int priority, const std::string& tag, const std::string& text)
{
    return std::string(1, priorityLetter(priority)) + "/" + tag + ": " + text + "\n";
}

} // namespace

AndroidLog& AndroidLog::getInstance()
{
    static AndroidLog log;
    return log;
}

void AndroidLog::write(int priority, const std::string& tag, const std::string& text)
{
    const std::string line = formatted(priority, tag, text);
    std::lock_guard<std::mutex> lock(_mutex);
    // The oldest line goes before the new one is added, so the list never exceeds LINE_CAPACITY.
    if (_lines.size() == LINE_CAPACITY) {
        _lines.pop_front();
    }
    _lines.push_back({priority, tag, text});
    if (_stderrEnabled && priority >= PRIORITY_WARN) {
        std::fputs(line.c_str(), stderr);
    }
    if (!_filePath.empty()) {
        // The stream is a temporary that closes at the end of the statement, so the line is handed
        // to the file before the mutex is released.
        std::ofstream(_filePath, std::ios::app) << line;
    }
}

bool AndroidLog::hasFile() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return !_filePath.empty();
}

void AndroidLog::writeToFile(int priority, const std::string& tag, const std::string& text)
{
    const std::string line = formatted(priority, tag, text);
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_filePath.empty()) {
        std::ofstream(_filePath, std::ios::app) << line;
    }
}

void AndroidLog::print(int priority, const char* tag, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The measuring pass uses up its argument list, so it works on a copy and the original stays
    // for the second pass.
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        // For "%d" and 42 the length is 2 and three bytes are written; the terminator lands on the
        // string's own.
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    }
    va_end(arguments);
    write(priority, tag, text);
}

std::vector<AndroidLog::Line> AndroidLog::getLines() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return std::vector<Line>(_lines.begin(), _lines.end());
}

void AndroidLog::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _lines.clear();
}

bool AndroidLog::setFile(const std::string& path)
{
    // Opening for append tests the path and creates a missing file; on failure the former path
    // stays in use.
    if (!path.empty() && !std::ofstream(path, std::ios::app)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _filePath = path;
    return true;
}

void AndroidLog::setStderrEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _stderrEnabled = enabled;
}

void AndroidLog::assertionFailed(const char* file, const char* function, int line, const char* message)
{
    print(PRIORITY_ERROR, "assert", "%s function:%s line:%d", file, function, line);
    if (message != nullptr && message[0] != '\0') {
        write(PRIORITY_ERROR, "assert", message);
    }
}

} // namespace platform
