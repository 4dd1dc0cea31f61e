#pragma once

#include <functional>
#include <utility>

namespace zf {
namespace core {

// The one callback waiting for an answer of one kind. A new one replaces a waiting one;
// an answer reaches the waiting callback once and leaves the slot empty.
template <typename... Arguments>
class PendingCallback {
public:
    using Callback = std::function<void(Arguments...)>;

    void set(const Callback& callback) { _callback = callback; }
    bool isPending() const { return static_cast<bool>(_callback); }
    void clear() { _callback = nullptr; }

    // Empties the slot before the call, so the callback may wait again.
    void answer(Arguments... arguments)
    {
        Callback callback = std::move(_callback);
        _callback = nullptr;
        if (callback) {
            callback(arguments...);
        }
    }

private:
    Callback _callback;
};

} // namespace core
} // namespace zf
