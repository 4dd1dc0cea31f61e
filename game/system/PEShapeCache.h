#pragma once

#include "game/system/BodyDef.h"

#include "platform/base/Map.h"
#include "platform/base/Ref.h"

#include <map>
#include <string>

namespace platform {
class PhysicsBody;
}

// The process-wide keeper of the body definitions read from shape files (XML property
// lists under res/physics/). Reading a file replaces definitions of the same names;
// bodies are built from a definition as often as asked.
class PEShapeCache : public platform::Ref {
public:
    static PEShapeCache* getInstance();

    // Reads the file again and adds or replaces its bodies. A file that does not parse or
    // has no "bodies" adds nothing.
    void addBodysWithFile(const std::string& plist);
    // A new autoreleased body of the named definition, or null when none is held.
    platform::PhysicsBody* getPhysicsBodyByName(const std::string& name) const;
    // Drops every definition the file names; bodies already built live on.
    bool removeBodysWithFile(const std::string& plist);
    bool removeAllBodys();
    bool reset() { return removeAllBodys(); }

    // Counted use of a file: each retain reads it as addBodysWithFile does, and only the
    // release of its last user drops its definitions, so users of one file may come and go
    // in any order. A release without a retain does nothing.
    void retainBodysWithFile(const std::string& plist);
    void releaseBodysWithFile(const std::string& plist);

    const BodyDef* getBodyDef(const std::string& name) const { return _definitions.at(name); }
    std::size_t getBodyDefCount() const { return _definitions.size(); }

    // Empties a definition's fixtures and their polygons.
    static void safeReleaseBodyDef(BodyDef* definition);

private:
    PEShapeCache() = default;

    platform::Map<std::string, BodyDef*> _definitions;
    std::map<std::string, int> _fileUsers;
};
