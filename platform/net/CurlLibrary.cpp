#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <cstdio>

namespace platform {

namespace {

// The library's name since its ABI 4, stable for many years.
constexpr const char* LIBRARY_NAME = "libcurl.so.4";

template <typename Function>
bool find(void* library, const char* name, Function* function)
{
    *function = reinterpret_cast<Function>(dlsym(library, name));
    return *function != nullptr;
}

} // namespace

const CurlLibrary* CurlLibrary::get()
{
    static const CurlLibrary* const library = load();
    return library;
}

const CurlLibrary* CurlLibrary::load()
{
    // Its own symbols stay out of the program's global scope as well.
    void* handle = dlopen(LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "plinkora: %s; no web requests are made\n", dlerror());
        return nullptr;
    }
    decltype(&curl_global_init) globalInit = nullptr;
    // Never freed: transfers may run until the clients are destroyed at exit.
    auto* library = new CurlLibrary();
    const bool found = find(handle, "curl_global_init", &globalInit) &&
        find(handle, "curl_easy_init", &library->easyInit) &&
        find(handle, "curl_easy_cleanup", &library->easyCleanup) &&
        find(handle, "curl_easy_reset", &library->easyReset) &&
        find(handle, "curl_easy_setopt", &library->easySetopt) &&
        find(handle, "curl_easy_perform", &library->easyPerform) &&
        find(handle, "curl_easy_getinfo", &library->easyGetinfo) &&
        find(handle, "curl_easy_strerror", &library->easyStrerror) &&
        find(handle, "curl_slist_append", &library->slistAppend) &&
        find(handle, "curl_slist_free_all", &library->slistFreeAll);
    if (!found || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        std::fprintf(stderr, "plinkora: %s cannot be set up; no web requests are made\n", LIBRARY_NAME);
        delete library;
        dlclose(handle);
        return nullptr;
    }
    return library;
}

} // namespace platform
