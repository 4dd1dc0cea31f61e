/*
 * Turns script text into a list of events ordered by frame and hands them out as the frames come
 * up. loadFile reads the file and passes its text to parse, which splits each line into words and
 * lets parseLine check them and fill one event. One bad line rejects the whole script, and the
 * message gains its line number in parse and its path in loadFile. After that, takeEventsUpTo
 * moves a cursor through the list, so frames must be asked for in rising order.
 */
#include "platform/desktop/InputScript.h"

#include "platform/desktop/TextNumbers.h"
#include "platform/scene/GLView.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// Far off any screen, yet small enough for every distance and speed the game computes.
constexpr int MAX_COORDINATE = 100000;

const char* const kTouchForm = "<frame> down|move|up|cancel <id> <x> <y>";

// A word of the script in quotes for a message: only its start when it is long.
std::string quoted(const std::string& word)
{
    constexpr std::size_t SHOWN = 40;
    return "\"" + (word.size() > SHOWN ? word.substr(0, SHOWN) + "..." : word) + "\"";
}

// Needs at least one word, which parse ensures by skipping blank lines. On failure the event may
// be half filled, so the caller must drop it. "3 down 0 100 200" gives frame 3, phase BEGAN, touch
// 0 and the point (100, 200).
bool parseLine(const std::vector<std::string>& words, InputScript::Event* event, std::string* reason)
{
    using Kind = InputScript::Event::Kind;
    if (!TextNumbers::parseFrame(words[0], &event->frame)) {
        *reason = quoted(words[0]) + " is not a frame number (1 or more)";
        return false;
    }
    if (words.size() < 2) {
        *reason = "an event must follow the frame number";
        return false;
    }
    const std::string& name = words[1];
    static const std::pair<const char*, TouchPhase> phases[] = {{"down", TouchPhase::BEGAN},
                                                                {"move", TouchPhase::MOVED},
                                                                {"up", TouchPhase::ENDED},
                                                                {"cancel", TouchPhase::CANCELLED}};
    for (const auto& [word, phase] : phases) {
        if (name != word) {
            continue;
        }
        // The count is exact, so missing coordinates and trailing words are both refused, and
        // words[2] to words[4] exist below.
        if (words.size() != 5) {
            *reason = std::string("expected ") + kTouchForm;
            return false;
        }
        event->kind = Kind::TOUCH;
        event->phase = phase;
        if (!TextNumbers::parseInt(words[2], 0, GLView::MAX_TOUCHES - 1, &event->touchId)) {
            *reason = "touch id " + quoted(words[2]) + " is not from 0 to " + std::to_string(GLView::MAX_TOUCHES - 1);
            return false;
        }
        if (!TextNumbers::parseFloat(words[3], &event->point.x) ||
            !TextNumbers::parseFloat(words[4], &event->point.y)) {
            *reason = quoted(words[3] + " " + words[4]) + " is not a point of two numbers";
            return false;
        }
        // The limit itself is still accepted, on either side of the origin.
        if (std::fabs(event->point.x) > MAX_COORDINATE || std::fabs(event->point.y) > MAX_COORDINATE) {
            *reason = quoted(words[3] + " " + words[4]) + " lies further than " + std::to_string(MAX_COORDINATE) +
                " design units from the origin";
            return false;
        }
        return true;
    }
    if (name == "key") {
        if (words.size() != 3 || words[2] != "back") {
            *reason = "expected <frame> key back";
            return false;
        }
        event->kind = Kind::KEY_BACK;
        return true;
    }
    if (name == "background" || name == "foreground") {
        if (words.size() != 2) {
            *reason = "nothing may follow " + quoted(name);
            return false;
        }
        event->kind = name == "background" ? Kind::BACKGROUND : Kind::FOREGROUND;
        return true;
    }
    *reason = "unknown event " + quoted(name) + "; expected down, move, up, cancel, key, background or foreground";
    return false;
}

} // namespace

bool InputScript::parse(const std::string& text, std::string* error)
{
    // Events gather in a local list, so a script that fails leaves the one loaded before, and its
    // position, untouched.
    std::vector<Event> events;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream wordStream(line);
        std::vector<std::string> words;
        // Splitting at whitespace ignores indentation and also swallows the carriage return of a
        // Windows line end.
        for (std::string word; wordStream >> word;) {
            words.push_back(word);
        }
        // Only a '#' at the start of the first word makes a comment; after an event it counts as
        // an extra word and fails the line.
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        Event event;
        std::string reason;
        if (!parseLine(words, &event, &reason)) {
            *error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
        events.push_back(event);
    }
    // The sort must be stable: a down and an up written for the same frame have to arrive in that
    // order.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    _events = std::move(events);
    _next = 0;
    return true;
}

bool InputScript::loadFile(const std::string& path, std::string* error)
{
    std::error_code ignored;
    // Checked first because on some systems a folder opens like a file and then yields no text,
    // which would pass as an empty script. A missing path is not a folder and falls through to the
    // open below.
    if (std::filesystem::is_directory(path, ignored)) {
        *error = "\"" + path + "\" is a folder, not an input script";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = "cannot read \"" + path + "\"";
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (!parse(content.str(), error)) {
        *error = path + ": " + *error;
        return false;
    }
    return true;
}

std::vector<InputScript::Event> InputScript::takeEventsUpTo(unsigned int frame)
{
    std::vector<Event> due;
    // With events at frames 3 and 5, a call for 4 returns the first, a call for 5 the second, and
    // another call for 5 nothing. Events of frames that were passed over are delivered late rather
    // than lost. The list itself stays whole for getEvents.
    while (_next < _events.size() && _events[_next].frame <= frame) {
        due.push_back(_events[_next++]);
    }
    return due;
}

} // namespace platform
