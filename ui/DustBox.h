#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Node.h"

namespace platform {
class Sprite;
}

// The editor's 90 x 90 trash box; its lid turns open about its bottom-right corner.
class DustBox : public platform::Node, private zf::core::Uncopyable {
public:
    static DustBox* create();

    bool init() override;
    void open();
    void close();
    bool isOpen() const { return _open; }
    platform::Sprite* getLid() const { return _lid; }

private:
    void turnLidTo(float angle);

    bool _open = false;
    platform::Sprite* _lid = nullptr;
};
