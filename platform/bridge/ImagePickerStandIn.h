#pragma once

#include "platform/bridge/StandIn.h"

#include <mutex>
#include <string>

namespace platform {

// "image/picker/ImagePickerManager": the player "picks" a fixture picture. With
// the answer 1 a PNG of the requested size is written to the requested path
// first; when that write fails the answer becomes 0. Other answers write nothing.
class ImagePickerStandIn : public StandIn {
public:
    explicit ImagePickerStandIn(const Context& context);

    void setAnswer(const ScriptedAnswer<int>& answer);

    // Writes a square RGBA PNG with a fixed pattern; false when it cannot.
    static bool writeFixturePng(const std::string& path, int size);

private:
    mutable std::mutex _mutex;
    ScriptedAnswer<int> _answer = ScriptedAnswer<int>::atOnce(1);
};

} // namespace platform
