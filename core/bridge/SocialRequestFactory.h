#pragma once

#include "core/bridge/Social.h"

namespace zf {
namespace core {

class SocialRequestInterface;

// The share request of a target, autoreleased.
class SocialRequestFactory {
public:
    SocialRequestFactory() = delete;

    // The platform request when the Java side reports an application for the target now; null otherwise.
    static SocialRequestInterface* createPlatformRequest(Social::Type type);
    // The web share page; for user select the platform chooser, unasked. Null outside 1 to 6.
    static SocialRequestInterface* createWebRequest(Social::Type type);
};

} // namespace core
} // namespace zf
