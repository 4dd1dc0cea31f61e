/*
 * Reads the geometry that several kinds have in common from an entry, by way of StageJson. The
 * bool results tell the kind whether to go on; the void step has no failure to report, as bad
 * numbers fall back to 0.
 */
#include "game/system/json/StageEntry.h"

#include "game/system/json/StageJson.h"

#include "platform/scene/Node.h"

void StageEntry::applyPositionAndRotation(platform::Node* node, const rapidjson::Value& entry)
{
    node->setPosition(StageJson::readPoint(entry, "position"));
    node->setRotation(StageJson::readReal(entry, "rotation", 0.0f));
}

bool StageEntry::applyAxisScales(platform::Node* node, const rapidjson::Value& entry)
{
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    const StageJson::ScaleState stateX = StageJson::readScale(entry, "scaleX", &scaleX);
    const StageJson::ScaleState stateY = StageJson::readScale(entry, "scaleY", &scaleY);
    // Tested before the node is touched, so one bad axis leaves both scales unchanged.
    if (stateX == StageJson::ScaleState::INVALID || stateY == StageJson::ScaleState::INVALID) {
        return false;
    }
    // The node's own scaling, past any uniform override of the kind.
    node->Node::setScale(stateX == StageJson::ScaleState::VALID ? scaleX : node->Node::getScaleX(),
                         stateY == StageJson::ScaleState::VALID ? scaleY : node->Node::getScaleY());
    return true;
}

bool StageEntry::readSize(const rapidjson::Value& entry, platform::Size* size)
{
    *size = StageJson::readSize(entry, "size");
    // Missing sizes are 0 and pass; [10, -1] fails, though the output is already written.
    return size->width >= 0.0f && size->height >= 0.0f;
}

bool StageEntry::readLength(const rapidjson::Value& entry, float* length)
{
    *length = StageJson::readArrayReal(entry, "size", 0, 0.0f);
    return *length >= 0.0f;
}
