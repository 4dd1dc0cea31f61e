#pragma once

namespace zf {
namespace core {

// Scheme and host of each network's web share service.
struct SocialWebEndpoints {
    static constexpr const char* FACEBOOK = "https://www.facebook.com";
    static constexpr const char* TWITTER = "https://twitter.com";
    static constexpr const char* LINE = "https://line.me";
    static constexpr const char* SINA_WEIBO = "https://service.weibo.com";
    static constexpr const char* GOOGLE_PLUS = "https://plus.google.com";
};

} // namespace core
} // namespace zf
