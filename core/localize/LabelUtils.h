#pragma once

#include "core/localize/Language.h"
#include "platform/base/Color.h"
#include "platform/base/Size.h"
#include "platform/text/TextAlignment.h"

#include <map>
#include <string>

namespace platform {
class Label;
}

namespace zf {
namespace core {

// The one way labels are created: with the font registered for a language, else
// with the default language's font. The engine's font chain supplies the glyphs of
// scripts the registered face lacks.
class LabelUtils {
public:
    enum class FontKind : int { SYSTEM = 0, FILE = 1 };
    struct Font {
        FontKind kind;
        std::string name;
    };

    LabelUtils() = delete;

    static void registerDefaultLanguage(Language::Type language);
    static Language::Type getDefaultLanguage();
    // A name holding ".ttf" or ".otf" (case-sensitive) is a font file, any other a system font.
    static void registerFont(Language::Type language, const std::string& font);
    static const std::map<Language::Type, Font>& getFonts();

    // For the device language.
    static platform::Label* createLabel(const std::string& text, float fontSize, const platform::Color3B& color,
                                        platform::TextHAlignment hAlignment = platform::TextHAlignment::LEFT,
                                        platform::TextVAlignment vAlignment = platform::TextVAlignment::TOP,
                                        const platform::Size& dimensions = platform::Size::ZERO);
    // Null when neither the language nor the default language has a font, or the engine makes no label.
    static platform::Label* createLabel(const std::string& text, float fontSize, const platform::Color3B& color,
                                        Language::Type language,
                                        platform::TextHAlignment hAlignment = platform::TextHAlignment::LEFT,
                                        platform::TextVAlignment vAlignment = platform::TextVAlignment::TOP,
                                        const platform::Size& dimensions = platform::Size::ZERO);
};

} // namespace core
} // namespace zf
