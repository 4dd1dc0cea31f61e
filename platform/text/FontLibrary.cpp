/*
 * Loads font faces on demand and arranges them into fallback chains. getFace caches each face by
 * path and index, and the chains hold plain pointers to those cached faces. Default chains are
 * cached per font directory, and file chains, which put one requested face before the default
 * ones, per resolved path. The returned pointers belong to the library.
 */
#include "platform/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <sys/stat.h>

namespace platform {

namespace {

struct BundledFace {
    const char* file;
    unsigned int faceIndex;
};

// The default chain, in fallback order: Latin, Cyrillic and Vietnamese first, then
// Japanese, Chinese and Korean, Thai, Devanagari, Arabic, and a wide symbol font.
constexpr BundledFace kDefaultChain[] = {
    {"NotoSans-Regular.ttf", 0},           {"NotoSansCJK-Regular.ttc", 0},    {"NotoSansThai-Regular.ttf", 0},
    {"NotoSansDevanagari-Regular.ttf", 0}, {"NotoSansArabic-Regular.ttf", 0}, {"DejaVuSans.ttf", 0},
};

// Labels made before the launch registers its font name this file.
constexpr const char* kLegacyDefaultFontPath = "/system/fonts/DroidSans.ttf";

// stat follows symbolic links, so a link to a regular file passes, while a directory or a missing
// path does not.
bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

FontLibrary& FontLibrary::getInstance()
{
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : _fontDirectory(PLINKORA_FONT_DIR)
{
    FT_Library library = nullptr;
    // _freeType is assigned only on success; getFace and the destructor test it for null.
    if (FT_Init_FreeType(&library) == 0) {
        _freeType = library;
    }
}

FontLibrary::~FontLibrary()
{
    // The chains point at the faces, and each face must release its FreeType handle before
    // FT_Done_FreeType ends the library.
    _fileChains.clear();
    _defaultChains.clear();
    _faces.clear();
    if (_freeType != nullptr) {
        FT_Done_FreeType(_freeType);
    }
}

// Default chains already built stay cached under their old directory, so pointers to them remain
// valid.
void FontLibrary::setFontDirectory(const std::string& directory)
{
    _fontDirectory = directory;
}

FontFace* FontLibrary::getFace(const std::string& path, unsigned int faceIndex)
{
    // The index is part of the key because one collection file holds several faces: /fonts/a.ttc#0
    // and /fonts/a.ttc#1 are separate entries.
    const std::string key = path + '#' + std::to_string(faceIndex);
    auto found = _faces.find(key);
    if (found == _faces.end()) {
        std::unique_ptr<FontFace> face;
        if (_freeType != nullptr && isRegularFile(path)) {
            face = FontFace::load(_freeType, path, faceIndex);
        }
        // A failed load is stored as null too, so later calls return null without trying the file
        // again.
        found = _faces.emplace(key, std::move(face)).first;
    }
    return found->second.get();
}

const FontChain* FontLibrary::getDefaultChain()
{
    auto found = _defaultChains.find(_fontDirectory);
    if (found == _defaultChains.end()) {
        std::vector<FontFace*> faces;
        for (const BundledFace& bundled : kDefaultChain) {
            // Bundled files that cannot be loaded are left out, and the rest keep their order.
            if (FontFace* face = getFace(_fontDirectory + '/' + bundled.file, bundled.faceIndex)) {
                faces.push_back(face);
            }
        }
        found = _defaultChains.emplace(_fontDirectory, std::make_unique<FontChain>(std::move(faces))).first;
    }
    // An empty chain is cached but reported as null, so callers get a chain with a primary face or
    // none.
    return found->second->getPrimaryFace() != nullptr ? found->second.get() : nullptr;
}

// The name is ignored: every request gets the default chain.
const FontChain* FontLibrary::getSystemFontChain(const std::string& /*fontName*/)
{
    return getDefaultChain();
}

// Absolute paths are returned unchanged. A relative name not found in the font directory is too,
// so it is then looked up from the working directory.
std::string FontLibrary::resolveFontPath(const std::string& fontFile) const
{
    if (!fontFile.empty() && fontFile.front() != '/') {
        std::string inFontDirectory = _fontDirectory + '/' + fontFile;
        if (isRegularFile(inFontDirectory)) {
            return inFontDirectory;
        }
    }
    return fontFile;
}

const FontChain* FontLibrary::getFileFontChain(const std::string& fontFile)
{
    const FontChain* defaultChain = getDefaultChain();
    if (fontFile == kLegacyDefaultFontPath) {
        return defaultChain;
    }
    const std::string path = resolveFontPath(fontFile);
    auto found = _fileChains.find(path);
    if (found != _fileChains.end()) {
        return found->second.get();
    }
    FontFace* face = getFace(path);
    // No chain is cached for a failed path; getFace already remembers the failure.
    if (face == nullptr) {
        return nullptr;
    }
    // The requested face comes first, so it sets the line height, and the default faces supply
    // characters it lacks. Without a default chain it stands alone.
    std::vector<FontFace*> faces {face};
    if (defaultChain != nullptr) {
        faces.insert(faces.end(), defaultChain->getFaces().begin(), defaultChain->getFaces().end());
    }
    return _fileChains.emplace(path, std::make_unique<FontChain>(std::move(faces))).first->second.get();
}

} // namespace platform
