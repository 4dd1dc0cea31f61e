#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Layer.h"

namespace zf {
namespace core {

// A full-window layer over a scene that keeps every touch from what lies beneath it:
// a catcher layer, its first child, claims and swallows every touch. Children added
// later draw above the catcher and hear touches before it.
class Popup : public platform::Layer, public Uncopyable {
public:
    static constexpr int LOCAL_Z_ORDER = 1000;

    ~Popup() override = 0;
    bool init() override;
};

} // namespace core
} // namespace zf
