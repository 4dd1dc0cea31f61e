#pragma once

#include "platform/text/FontFace.h"

#include <vector>

namespace platform {

// An ordered list of faces; each character is drawn by the first face that has it.
class FontChain {
public:
    explicit FontChain(std::vector<FontFace*> faces) : _faces(std::move(faces)) {}

    // The face whose metrics set the line height. Never null for a chain from FontLibrary.
    FontFace* getPrimaryFace() const { return _faces.empty() ? nullptr : _faces.front(); }
    const std::vector<FontFace*>& getFaces() const { return _faces; }
    // The first face that has the character, or the primary face (which then draws
    // its missing-glyph box) when none has it.
    FontFace* faceFor(char32_t codepoint) const;

private:
    std::vector<FontFace*> _faces;
};

} // namespace platform
