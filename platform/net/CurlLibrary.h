#pragma once

#include <curl/curl.h>

namespace platform {

// libcurl, loaded by the first transfer instead of with the program: its two dozen
// libraries would otherwise be loaded at start, and every symbol lookup of a library
// loaded after them (the GL driver's) would search them too. Set up once, kept to the
// end of the process.
class CurlLibrary {
public:
    // The library, loaded on the first call from any thread; null when it cannot be loaded.
    static const CurlLibrary* get();

    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_reset) easyReset = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;

private:
    CurlLibrary() = default;
    static const CurlLibrary* load();
};

} // namespace platform
