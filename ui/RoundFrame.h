#pragma once

#include "platform/base/Color.h"
#include "platform/base/Size.h"
#include "platform/scene/Node.h"

#include <string>

namespace platform {
class NineSliceSprite;
}

// A rounded frame of any size and colour with an optional content node centred on it.
// Only the frame's centre lines stretch.
class RoundFrame : public platform::Node {
public:
    enum Type : int {
        FRAMED = 0,
        FRAMELESS = 1,
    };

    // `content` may be null.
    static RoundFrame* create(Type type, const platform::Color3B& color, const platform::Size& size,
                              platform::Node* content);
    // The sprite frame the type uses at a frame height.
    static const char* spriteFrameName(Type type, float height);

    platform::Node* getContent() const { return _content; }
    platform::NineSliceSprite* getFrameSprite() const { return _sprite; }
    // Only when the content is a label.
    void setString(const std::string& text);
    void setTextColor(const platform::Color3B& color);
    void setFrameColor(const platform::Color3B& color);

protected:
    virtual bool initWithContent(Type type, const platform::Color3B& color, const platform::Size& size,
                                 platform::Node* content);

private:
    platform::Node* _content = nullptr;
    platform::NineSliceSprite* _sprite = nullptr;
};
