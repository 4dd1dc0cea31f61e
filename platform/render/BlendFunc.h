/*
 * Pairs the source and destination factors of a GL blend, with premultiplied alpha as the default
 * and constants for common pairs.
 */
#pragma once

#include "platform/render/GL.h"

namespace platform {

struct BlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;

    // Declared const and defined below the struct, because a constexpr member of the struct's own
    // type would need the type to be complete.
    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

inline constexpr BlendFunc BlendFunc::DISABLE {GL_ONE, GL_ZERO};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
// The target is kept in full: a channel of 100 at alpha 0.5 over 80 gives 130.
inline constexpr BlendFunc BlendFunc::ADDITIVE {GL_SRC_ALPHA, GL_ONE};

} // namespace platform
