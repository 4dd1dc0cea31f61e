#pragma once

#include "game/system/json/StageJson.h"
#include "game/system/object/ObjectType.h"

namespace platform {
class DrawNode;
}

// The interface of every stage object that the stage JSON holds. Objects live and die as
// engine nodes, never through this interface.
class IObjectInfo {
public:
    // Appends this object's entry (one JSON object) to the writer.
    virtual void toJson(StageJson::Writer& writer) = 0;
    virtual object::Type getType() const = 0;
    // Kinds are fixed at creation; this changes nothing.
    virtual void setType(object::Type type);

    // The editor's highlight of the object; not owned.
    void setOutLineNode(platform::DrawNode* node) { _outLineNode = node; }
    platform::DrawNode* getOutLineNode() const { return _outLineNode; }

protected:
    IObjectInfo() = default;
    ~IObjectInfo() = default;
    IObjectInfo(const IObjectInfo&) = default;
    IObjectInfo& operator=(const IObjectInfo&) = default;

private:
    platform::DrawNode* _outLineNode = nullptr;
};
