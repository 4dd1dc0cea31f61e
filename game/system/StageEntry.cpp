/*
 * Sets a node's position, rotation and per-axis scale from a stage entry, with StageJson doing the
 * reading and range checks.
 */
#include "game/system/StageEntry.h"

#include "game/system/StageJson.h"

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
    // Both keys are judged before either is applied, so scaleX 2 with scaleY -1 returns false and
    // leaves the node's scale as it was.
    if (stateX == StageJson::ScaleState::INVALID || stateY == StageJson::ScaleState::INVALID) {
        return false;
    }
    if (stateX == StageJson::ScaleState::VALID) {
        node->Node::setScaleX(scaleX);
    }
    if (stateY == StageJson::ScaleState::VALID) {
        node->Node::setScaleY(scaleY);
    }
    return true;
}
