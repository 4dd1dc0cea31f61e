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
// ("class Name : public Base"); the engine's and the tests' folders are left out.
inline std::set<std::string> derivedClasses(const std::string& base)
{
    const std::regex declaration(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:\w+::)*(\w+))");
    std::multimap<std::string, std::string> derivedFrom;
    const std::filesystem::path root(PLINKORA_SOURCE_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string top = std::filesystem::relative(entry.path(), root).begin()->string();
        if (entry.path().extension() != ".h" || top == "tests" || top == "platform" || top.rfind("build", 0) == 0) {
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
