#pragma once

#include "core/StringUtils.h"
#include "core/localize/LocalizeManagerPrivate.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

// One string file "res/lang/<code>.txt" of the source tree, read as the game reads it,
// with the lines the game would drop or misread.
struct LangFile {
    std::map<std::string, std::string> texts;
    // Lines that are not key="text" with one "=": the game drops or garbles them.
    std::vector<std::string> badLines;
    // Keys given more than once: all but the last text are lost.
    std::vector<std::string> repeatedKeys;

    static std::string path(const std::string& code)
    {
        return std::string(PLINKORA_SOURCE_DIR) + "/res/lang/" + code + ".txt";
    }

    static LangFile read(const std::string& code)
    {
        std::ifstream in(path(code), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LangFile file;
        for (const std::string& line : zf::core::StringUtils::split(content, "\n")) {
            if (line.empty()) {
                continue;
            }
            std::string key;
            std::string quoted;
            if (!zf::core::LocalizeManagerPrivate::splitEntry(line, key, quoted) || !isKey(key) || !isQuoted(quoted)) {
                file.badLines.push_back(line);
                continue;
            }
            if (file.texts.count(key) != 0) {
                file.repeatedKeys.push_back(key);
            }
            file.texts[key] = zf::core::LocalizeManagerPrivate::unquote(quoted);
        }
        return file;
    }

private:
    static bool isKey(const std::string& key)
    {
        if (key.empty()) {
            return false;
        }
        for (const char c : key) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
                return false;
            }
        }
        return true;
    }

    static bool isQuoted(const std::string& text)
    {
        return text.size() >= 2 && text.front() == '"' && text.back() == '"';
    }
};
