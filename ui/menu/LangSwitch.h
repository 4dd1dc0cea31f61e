#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Node.h"

namespace platform {
class Label;
}
class RoundFrame;

// A 325 x 70 framed label with an on look (blue, frameless, white text) and an off
// look (grey, framed, black text).
class LangSwitch : public platform::Node, private zf::core::Uncopyable {
public:
    static LangSwitch* create(platform::Label* label, bool on);

    void changeState(bool on);
    bool isOn() const { return _on; }
    RoundFrame* getFrame() const { return _frame; }

protected:
    bool initWithLabel(platform::Label* label, bool on);

private:
    // A frame of the look of the stored state around `content`.
    RoundFrame* createFrame(platform::Node* content) const;

    bool _on = false;
    RoundFrame* _frame = nullptr;
};
