/*
 * Fills text templates with typed arguments, falling back from the string table to the local file
 * and then to the key.
 */
#include "app/common/LocalizedTemplate.h"

#include "app/common/LocalizeManager.h"

bool LocalizedTemplate::fill(const std::string& text, const std::vector<Argument>& arguments, std::string& filled)
{
    std::string result;
    result.reserve(text.size());
    // Index of the next unused argument; "%%" does not consume one.
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        if (++i == text.size()) {
            return false;
        }
        const char conversion = text[i];
        if (conversion == '%') {
            result += '%';
            continue;
        }
        // The bounds test must precede the access to arguments[next]. "%d of %s" with 3 and "A"
        // gives "3 of A"; swapped arguments fail, as does "%5d".
        if ((conversion != 's' && conversion != 'd') || next == arguments.size() ||
            arguments[next].isText() != (conversion == 's')) {
            return false;
        }
        result += arguments[next++].text();
    }
    // Left-over arguments count as a misfit too.
    if (next != arguments.size()) {
        return false;
    }
    // Assigned only on success, so localize can reuse the same string for its second try.
    filled = std::move(result);
    return true;
}

std::string LocalizedTemplate::localize(const std::string& key, const std::vector<Argument>& arguments)
{
    LocalizeManager* manager = LocalizeManager::getInstance();
    std::string filled;
    if (fill(manager->localize(key), arguments, filled)) {
        return filled;
    }
    const auto local = manager->readLocalLocalizedStrings();
    const auto found = local.find(key);
    if (found != local.end() && fill(found->second, arguments, filled)) {
        return filled;
    }
    return key;
}
