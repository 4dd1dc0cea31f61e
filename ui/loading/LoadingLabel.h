#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Node.h"

#include <array>
#include <string>

namespace platform {
class Label;
}

// A text followed by three marks that appear one after another, one step every 16
// frames, in a 64-frame cycle.
class LoadingLabel : public platform::Node, private zf::core::Uncopyable {
public:
    static constexpr int FRAMES_PER_MARK = 16;
    static constexpr int CYCLE_FRAMES = 64;

    static LoadingLabel* create(const std::string& text, float fontSize);

    // Restarts the marks from none.
    void startLoading();
    // Stops and hides every mark.
    void stopLoading();
    void update(float dt) override;

    platform::Label* getTextLabel() const { return _textLabel; }
    const std::array<platform::Label*, 3>& getMarks() const { return _marks; }

protected:
    bool initWithText(const std::string& text, float fontSize);

private:
    platform::Label* _textLabel = nullptr;
    std::array<platform::Label*, 3> _marks {};
    int _frameCounter = 0;
};
