#pragma once

#include "platform/base/Color.h"
#include "platform/base/Size.h"
#include "platform/ui/MenuItem.h"
#include "ui/RoundFrame.h"

#include <string>

// A face (a label or any node) centred on a rounded frame; never smaller than 96 x 70.
class RoundButton : public platform::MenuItem {
public:
    static const platform::Size DEFAULT_SIZE;
    static const platform::Size MINIMUM_SIZE;

    // Font size 30, black text.
    static RoundButton* create(const std::string& text, const platform::Size& size, const Callback& callback,
                               const platform::Color3B& frameColor, RoundFrame::Type frameType);
    static RoundButton* create(const std::string& text, int fontSize, const platform::Color3B& textColor,
                               const platform::Size& size, const Callback& callback,
                               const platform::Color3B& frameColor, RoundFrame::Type frameType);
    static RoundButton* create(platform::Node* face, const platform::Size& size, const Callback& callback,
                               const platform::Color3B& frameColor, RoundFrame::Type frameType);
    // 30 points of frame left and right of the inner size, 20 above and below.
    static RoundButton* createWithInnerSize(platform::Node* face, const platform::Size& innerSize,
                                            const Callback& callback, const platform::Color3B& frameColor,
                                            RoundFrame::Type frameType);

    // Only when the face is a label.
    void setString(const std::string& text);
    void setTextColor(const platform::Color3B& color);
    void setFrameColor(const platform::Color3B& color);

    RoundFrame* getFrame() const { return _frame; }

protected:
    bool initWithFace(platform::Node* face, const platform::Size& size, const Callback& callback,
                      const platform::Color3B& frameColor, RoundFrame::Type frameType);

private:
    RoundFrame* _frame = nullptr;
};
