#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

// The text keys that C++ sources name: whole keys written as literals, the literal
// pieces of the keys they build at run time, and the popup types they refer to (each
// shows its title key). Comments are skipped.
class SourceKeyScan {
public:
    // popupTypeNames: the names of the game's popup types; a literal equal to one is a
    // name, not a key. typeFiles: the files that declare those types, where a mention
    // shows no popup.
    SourceKeyScan(std::set<std::string> popupTypeNames, std::set<std::string> typeFiles);

    // Every .cpp and .h file under the root's folders, but for hidden folders, build
    // folders and the skipped ones.
    void scanTree(const std::filesystem::path& root, const std::set<std::string>& skippedFolders);
    // One source text; file names it in the results.
    void scan(const std::string& code, const std::string& file);

    // Each key with a file that names it.
    const std::map<std::string, std::string>& keys() const { return _keys; }
    // Each piece of a built key with a file that joins it.
    const std::map<std::string, std::string>& fragments() const { return _fragments; }
    const std::set<std::string>& popups() const { return _popups; }

private:
    void scanPopupReferences(const std::string& code);

    std::set<std::string> _popupTypeNames;
    std::set<std::string> _typeFiles;
    std::map<std::string, std::string> _keys;
    std::map<std::string, std::string> _fragments;
    std::set<std::string> _popups;
};
