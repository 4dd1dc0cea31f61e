#pragma once

#include <algorithm>
#include <cctype>
#include <string>

// Whether a shown text looks like a localisation key that was not translated: a word of
// capitals, digits and underscores, with a capital and an inner underscore, as keys are.
inline bool looksLikeRawKey(const std::string& text)
{
    const auto isKeyCharacter = [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
    };
    return text.find('_') != std::string::npos && text.front() != '_' && text.back() != '_' &&
        std::any_of(text.begin(), text.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); }) &&
        std::all_of(text.begin(), text.end(), isKeyCharacter);
}
