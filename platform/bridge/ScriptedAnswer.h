#pragma once

#include <optional>

namespace platform {

// How a stand-in answers a call through a native: with which value, after how
// many seconds of stand-in time, and how often. No value means it never answers.
template <typename T>
struct ScriptedAnswer {
    std::optional<T> value;
    float delaySeconds = 0.0f;
    int count = 1;

    static ScriptedAnswer never() { return ScriptedAnswer {}; }
    static ScriptedAnswer atOnce(T answer) { return ScriptedAnswer {std::move(answer), 0.0f, 1}; }
};

} // namespace platform
