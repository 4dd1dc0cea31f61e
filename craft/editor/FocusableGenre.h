#pragma once

#include "core/Uncopyable.h"
#include "craft/editor/GenreType.h"
#include "platform/base/Color.h"
#include "platform/ui/MenuItem.h"

#include <functional>

namespace platform {
class Sprite;
}

// One genre tab of the palette; a tap on an unfocused tab selects its genre, except
// while the editor tutorial runs.
class FocusableGenre : public platform::MenuItem, private zf::core::Uncopyable {
public:
    using GenreCallback = std::function<void(FocusableGenre*, craft::genre::Type)>;

    static const platform::Color3B FOCUSED_COLOR;
    static const platform::Color3B UNFOCUSED_COLOR;

    static FocusableGenre* create(craft::genre::Type genre, const GenreCallback& callback);
    // The tab icon of a genre; empty for genres without one.
    static std::string iconFrameName(craft::genre::Type genre);

    void focus();
    void unfocus();
    bool isFocused() const { return _focused; }
    craft::genre::Type getGenre() const { return _genre; }
    void onTappedGenre(platform::Ref* sender);

private:
    FocusableGenre() = default;
    bool initWithGenre(craft::genre::Type genre, const GenreCallback& callback);
    void showFrame(const char* frameName, std::uint8_t opacity, const platform::Color3B& color);

    craft::genre::Type _genre = craft::genre::NONE;
    bool _focused = false;
    platform::Sprite* _background = nullptr;
    GenreCallback _callback;
};
