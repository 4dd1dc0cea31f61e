/*
 * Choices for placing lines across and down a text box.
 */
#pragma once

namespace platform {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

} // namespace platform
