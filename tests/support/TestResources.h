#pragma once

#include <string>
#include <vector>

// Resources as the game finds them: the build folder is the resource root, and relative
// names are looked up in the build folder, the sources, then the res/ folder of each, so
// generated sheets and data and hand-written shaders and strings are all found. Folders in
// `firstFolders` are searched before those (a test's scratch folder).
void useTestResources(const std::vector<std::string>& firstFolders = {});

// A generated sprite sheet by name ("ui"): res/texture/<name>.plist under the build folder.
std::string builtSheetPath(const std::string& name);
