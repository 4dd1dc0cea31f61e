#pragma once

#include "platform/text/FontChain.h"

#include <map>
#include <memory>
#include <string>

struct FT_LibraryRec_;

namespace platform {

// The process's fonts: loads each face once and resolves the font names labels
// ask for into fallback chains over the bundled fonts. Engine thread only.
class FontLibrary {
public:
    static FontLibrary& getInstance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The folder holding the bundled font files; defaults to the build's resources.
    void setFontDirectory(const std::string& directory);
    const std::string& getFontDirectory() const { return _fontDirectory; }

    // The chain of a system font name. Every name, the empty one included, maps to
    // the bundled default chain: the game ships no other typeface.
    const FontChain* getSystemFontChain(const std::string& fontName);
    // The chain of a font file: that file first, then the default chain. A relative
    // path is looked up in the font directory first. The platform's old default
    // font path maps to the default chain. Null when the file cannot be loaded.
    const FontChain* getFileFontChain(const std::string& fontFile);
    // A face of a file, loaded once; null when it cannot be loaded.
    FontFace* getFace(const std::string& path, unsigned int faceIndex = 0);

    FT_LibraryRec_* getFreeTypeLibrary() const { return _freeType; }

private:
    FontLibrary();
    const FontChain* getDefaultChain();
    std::string resolveFontPath(const std::string& fontFile) const;

    FT_LibraryRec_* _freeType = nullptr;
    std::string _fontDirectory;
    // Chains and faces live for the process, so labels may keep pointers to them.
    std::map<std::string, std::unique_ptr<FontFace>> _faces;
    std::map<std::string, std::unique_ptr<FontChain>> _fileChains;
    std::map<std::string, std::unique_ptr<FontChain>> _defaultChains; // by font directory
};

} // namespace platform
