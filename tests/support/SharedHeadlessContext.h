#pragma once

#include "platform/render/HeadlessGLContext.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

// The one headless GL context of a size, made current, kept for the whole test program so
// that programs and textures cached by one fixture stay valid in the next.
inline platform::HeadlessGLContext* sharedHeadlessContext(int width, int height)
{
    static std::map<std::pair<int, int>, std::unique_ptr<platform::HeadlessGLContext>> contexts;
    std::unique_ptr<platform::HeadlessGLContext>& context = contexts[{width, height}];
    if (!context) {
        std::string error;
        context = platform::HeadlessGLContext::create(width, height, &error);
        if (!context) {
            std::fprintf(stderr, "headless GL context: %s\n", error.c_str());
            std::abort();
        }
    }
    context->makeCurrent();
    return context.get();
}
