#pragma once

#include "platform/base/Size.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

// The one headless GL context of a size, made current, kept for the whole test program so
// that programs and textures cached by one fixture stay valid in the next. The contexts of
// all sizes share their GL objects, as the engine's caches outlive a change of context.
inline platform::HeadlessGLContext* sharedHeadlessContext(int width, int height)
{
    static std::map<std::pair<int, int>, std::unique_ptr<platform::HeadlessGLContext>> contexts;
    static const platform::HeadlessGLContext* first = nullptr;
    std::unique_ptr<platform::HeadlessGLContext>& context = contexts[{width, height}];
    if (!context) {
        std::string error;
        context = platform::HeadlessGLContext::create(width, height, &error, first);
        if (!context) {
            std::fprintf(stderr, "headless GL context: %s\n", error.c_str());
            std::abort();
        }
        if (first == nullptr) {
            first = context.get();
        }
    }
    context->makeCurrent();
    return context.get();
}

// The render host drawing into the shared context of a size. Without a design size it draws
// the director's window through its view's viewport; with one, that design over the whole frame.
inline platform::GLRenderHost* sharedRenderHost(int width, int height, const platform::Size& designSize = {})
{
    // The context first, so that it outlives the hosts drawing into it.
    platform::HeadlessGLContext* context = sharedHeadlessContext(width, height);
    using Key = std::pair<std::pair<int, int>, std::pair<float, float>>;
    static std::map<Key, std::unique_ptr<platform::GLRenderHost>> hosts;
    std::unique_ptr<platform::GLRenderHost>& host = hosts[{{width, height}, {designSize.width, designSize.height}}];
    if (!host) {
        host = std::make_unique<platform::GLRenderHost>(context);
        host->setDesignSize(designSize);
    }
    return host.get();
}
