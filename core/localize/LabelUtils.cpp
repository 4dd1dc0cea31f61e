/*
 * Builds text labels whose font is picked by language from one shared table. Registration fills
 * the table and names a fallback language; label creation looks up the wanted language, then the
 * fallback, and passes the font to the engine call that fits its kind. Table and fallback are
 * function-local statics, changed in place with no lock. A registration therefore counts for
 * labels made after it, not for those already built.
 */
#include "core/localize/LabelUtils.h"

#include "core/DeviceUtils.h"
#include "platform/text/Label.h"

namespace zf {
namespace core {

namespace {

// The platform's old default font file; it serves labels made before the launch registers fonts.
constexpr const char* PLATFORM_DEFAULT_FONT_FILE = "/system/fonts/DroidSans.ttf";

Language::Type& defaultLanguage()
{
    static Language::Type language = Language::ENGLISH;
    return language;
}

// Seeded for English, the starting default, so a lookup finds a font before anything is
// registered.
std::map<Language::Type, LabelUtils::Font>& fontTable()
{
    static std::map<Language::Type, LabelUtils::Font> table = {
        {Language::ENGLISH, {LabelUtils::FontKind::FILE, PLATFORM_DEFAULT_FONT_FILE}},
    };
    return table;
}

// The extension may stand anywhere in the name, so "a.ttf.bak" counts as a file too, while "A.TTF"
// does not.
bool isFontFileName(const std::string& name)
{
    return name.find(".ttf") != std::string::npos || name.find(".otf") != std::string::npos;
}

} // namespace

void LabelUtils::registerDefaultLanguage(Language::Type language)
{
    defaultLanguage() = language;
}

Language::Type LabelUtils::getDefaultLanguage()
{
    return defaultLanguage();
}

void LabelUtils::registerFont(Language::Type language, const std::string& font)
{
    // Assignment through operator[] replaces an earlier entry, so the last font registered for a
    // language wins, even over the seeded English one.
    fontTable()[language] = Font {isFontFileName(font) ? FontKind::FILE : FontKind::SYSTEM, font};
}

const std::map<Language::Type, LabelUtils::Font>& LabelUtils::getFonts()
{
    return fontTable();
}

platform::Label* LabelUtils::createLabel(const std::string& text, float fontSize, const platform::Color3B& color,
                                         platform::TextHAlignment hAlignment, platform::TextVAlignment vAlignment,
                                         const platform::Size& dimensions)
{
    return createLabel(text, fontSize, color, Language::typeFromString(DeviceUtils::getCurrentLanguageCode()),
                       hAlignment, vAlignment, dimensions);
}

platform::Label* LabelUtils::createLabel(const std::string& text, float fontSize, const platform::Color3B& color,
                                         Language::Type language, platform::TextHAlignment hAlignment,
                                         platform::TextVAlignment vAlignment, const platform::Size& dimensions)
{
    const auto& table = fontTable();
    auto entry = table.find(language);
    if (entry == table.end()) {
        // The fallback needs a font of its own: with KOREAN as default and a table holding just
        // ENGLISH, a THAI label ends as null.
        entry = table.find(defaultLanguage());
        if (entry == table.end()) {
            return nullptr;
        }
    }
    const Font& font = entry->second;
    platform::Label* label = font.kind == FontKind::SYSTEM
        ? platform::Label::createWithSystemFont(text, font.name, fontSize, dimensions, hAlignment, vAlignment)
        : platform::Label::createWithTTF(text, font.name, fontSize, dimensions, hAlignment, vAlignment);
    if (label != nullptr) {
        label->setColor(color);
    }
    return label;
}

} // namespace core
} // namespace zf
