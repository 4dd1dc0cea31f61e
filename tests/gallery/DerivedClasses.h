#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace gallery_test {

// The game's classes that derive from the base, directly or not, as its headers declare them
// ("class Name : public Base").
inline std::set<std::string> derivedClasses(const std::string& base)
{
    const std::regex declaration(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:\w+::)*(\w+))");
    std::multimap<std::string, std::string> derivedFrom;
    // Only the game's own folders are walked: build and test folders change while tests run.
    static const char* const gameFolders[] = {"core", "app", "ui", "player", "pen", "game",
                                              "select", "craft", "festival", "menu", "service"};
    const std::filesystem::path root(PLINKORA_SOURCE_DIR);
    for (const char* folder : gameFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".h") {
                continue;
            }
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it) {
                derivedFrom.emplace((*it)[2].str(), (*it)[1].str());
            }
        }
    }
    std::set<std::string> found;
    std::set<std::string> next = {base};
    while (!next.empty()) {
        const std::string current = *next.begin();
        next.erase(next.begin());
        const auto [first, last] = derivedFrom.equal_range(current);
        for (auto it = first; it != last; ++it) {
            if (found.insert(it->second).second) {
                next.insert(it->second);
            }
        }
    }
    return found;
}

} // namespace gallery_test
