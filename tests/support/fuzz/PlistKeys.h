#pragma once

#include <cstddef>
#include <string>

// Calls visit with every "<key>name</key>" of a property list's text, in order.
template <typename Visit>
void forEachPlistKey(const std::string& text, Visit visit)
{
    const std::string open = "<key>";
    const std::string close = "</key>";
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t begin = at + open.size();
        const std::size_t end = text.find(close, begin);
        if (end == std::string::npos) {
            return;
        }
        visit(text.substr(begin, end - begin));
    }
}
