#pragma once

#include <rapidjson/document.h>

namespace platform {
class Node;
struct Size;
} // namespace platform

// Reading steps that several stage object kinds share for their JSON entries.
class StageEntry {
public:
    StageEntry() = delete;

    // "position" [x, y] and "rotation", each 0 when missing.
    static void applyPositionAndRotation(platform::Node* node, const rapidjson::Value& entry);
    // "scaleX" and "scaleY" through the node's own per-axis scaling, each only when
    // present. False when a present scale is not valid: the object is then skipped.
    static bool applyAxisScales(platform::Node* node, const rapidjson::Value& entry);
    // "size" [w, h], each 0 when missing; false when either is negative: the object is
    // then skipped.
    static bool readSize(const rapidjson::Value& entry, platform::Size* size);
    // The first "size" value, 0 when missing; false when negative.
    static bool readLength(const rapidjson::Value& entry, float* length);
};
