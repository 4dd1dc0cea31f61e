/*
 * Scans the faces in order for one with the character's glyph; an empty chain gives null.
 */
#include "platform/text/FontChain.h"

namespace platform {

FontFace* FontChain::faceFor(char32_t codepoint) const
{
    for (FontFace* face : _faces) {
        if (face->hasGlyph(codepoint)) {
            return face;
        }
    }
    return getPrimaryFace();
}

} // namespace platform
