#pragma once

#include <string>

namespace platform {

// UTF-8 to code points. Each malformed or truncated sequence becomes one U+FFFD,
// so no input byte is silently dropped and decoding never reads past the end.
std::u32string decodeUtf8(const std::string& text);

} // namespace platform
