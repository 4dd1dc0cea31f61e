#pragma once

#include "pen/Category.h"
#include "pen/PenType.h"
#include "platform/scene/Node.h"

#include <array>
#include <map>
#include <string>

// How each pen type is unlocked: the picture (element 0) and the figure beside it
// (element 1). Types without an entry have no hint.
extern const std::map<pen::Type, std::array<std::string, 2>> penHintTable;

// A hint's picture with its figure to the right, both centred vertically.
class PenHintNode : public platform::Node {
public:
    static constexpr const char* ANDROID_SUFFIX = "_android.png";
    static constexpr float LABEL_FONT_SIZE = 30.0f;
    static constexpr float LABEL_GAP = 4.0f;
    static constexpr float EXTRA_WIDTH = 22.0f;
    static constexpr float SHIFT = 20.0f;

    // Null when the category's pen type has no entry or a part cannot be made.
    static PenHintNode* create(const Category& category);

    // The sprite frame of an entry's image name.
    static std::string frameName(const std::string& image);

private:
    PenHintNode() = default;
    bool initWithCategory(const Category& category);
};
