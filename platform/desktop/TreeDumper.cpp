/*
 * Writes a scene as one JSON document for reading outside the game. dump opens the root object and
 * hands the scene to writeNode, which calls itself for the children and passes physics bodies to
 * writeBody and their shapes to writeShape. All of them append to the same writer, so the order of
 * the calls is the order of the output, and every key must be followed by exactly one value.
 */
#include "platform/desktop/TreeDumper.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/physics/PhysicsShapeEdgeChain.h"
#include "platform/physics/PhysicsShapeEdgeSegment.h"
#include "platform/physics/PhysicsShapePolygon.h"
#include "platform/scene/Node.h"
#include "platform/storage/FileUtils.h"
#include "platform/text/Label.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <vector>

namespace platform {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Writes the shortest text that reads back as the same float: 0.1f comes out as 0.1, not as the
// longer digits of its double value. 32 characters are enough for any float in this form.
void writeNumber(Writer& writer, float value)
{
    // JSON has no NaN or infinity.
    if (!std::isfinite(value)) {
        writer.Null();
        return;
    }
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    // The text is already a JSON number, so it goes in unquoted and unchanged.
    writer.RawValue(text, static_cast<std::size_t>(result.ptr - text), rapidjson::kNumberType);
}

void writePair(Writer& writer, float x, float y)
{
    writer.StartArray();
    writeNumber(writer, x);
    writeNumber(writer, y);
    writer.EndArray();
}

void writePoints(Writer& writer, const std::vector<Vec2>& points)
{
    writer.StartArray();
    for (const Vec2& point : points) {
        writePair(writer, point.x, point.y);
    }
    writer.EndArray();
}

// Every shape gets the same keys, whatever its type: a circle has an empty points list, and a box
// or polygon has radius 0. The type decides which class the shape is cast to, so a case must match
// the real class.
void writeShape(Writer& writer, const PhysicsShape& shape)
{
    const char* kind = "polygon";
    float radius = 0.0f;
    std::vector<Vec2> points;
    switch (shape.getType()) {
    case PhysicsShape::Type::CIRCLE:
        kind = "circle";
        radius = static_cast<const PhysicsShapeCircle&>(shape).getRadius();
        break;
    case PhysicsShape::Type::BOX:
    case PhysicsShape::Type::POLYGON:
        kind = shape.getType() == PhysicsShape::Type::BOX ? "box" : "polygon";
        points = static_cast<const PhysicsShapePolygon&>(shape).getPoints();
        break;
    case PhysicsShape::Type::EDGESEGMENT: {
        const auto& segment = static_cast<const PhysicsShapeEdgeSegment&>(shape);
        kind = "segment";
        // For edges the radius key carries the border value.
        radius = segment.getBorder();
        points = {segment.getPointA(), segment.getPointB()};
        break;
    }
    case PhysicsShape::Type::EDGECHAIN: {
        const auto& chain = static_cast<const PhysicsShapeEdgeChain&>(shape);
        // A chain shares the kind of a single segment; its points list holds the whole chain
        // instead of two ends.
        kind = "segment";
        radius = chain.getBorder();
        points = chain.getPoints();
        break;
    }
    }
    Vec2 offset = shape.getOffset();
    writer.StartObject();
    writer.Key("kind");
    writer.String(kind);
    writer.Key("radius");
    writeNumber(writer, radius);
    writer.Key("offset");
    writePair(writer, offset.x, offset.y);
    writer.Key("points");
    writePoints(writer, points);
    writer.Key("density");
    writeNumber(writer, shape.getDensity());
    writer.Key("restitution");
    writeNumber(writer, shape.getRestitution());
    writer.Key("friction");
    writeNumber(writer, shape.getFriction());
    writer.EndObject();
}

void writeBody(Writer& writer, const PhysicsBody* body)
{
    // A node without a body still gets its "body" key, with null as the value.
    if (body == nullptr) {
        writer.Null();
        return;
    }
    Vec2 position = body->getPosition();
    writer.StartObject();
    writer.Key("type");
    // Every non-dynamic body is kinematic: it follows its node.
    writer.String(body->isDynamic() ? "dynamic" : "kinematic");
    writer.Key("position");
    writePair(writer, position.x, position.y);
    writer.Key("angle");
    writeNumber(writer, body->getAngle());
    writer.Key("mass");
    writeNumber(writer, body->getMass());
    writer.Key("moment");
    writeNumber(writer, body->getMoment());
    writer.Key("category");
    writer.Uint(body->getCategoryBitmask());
    writer.Key("contact");
    writer.Uint(body->getContactTestBitmask());
    writer.Key("collision");
    writer.Uint(body->getCollisionBitmask());
    writer.Key("shapes");
    writer.StartArray();
    for (const PhysicsShape* shape : body->getShapes()) {
        writeShape(writer, *shape);
    }
    writer.EndArray();
    writer.EndObject();
}

// Writes the node's own values first, then its children nested inside it, in the order getChildren
// holds them. The recursion goes as deep as the tree.
void writeNode(Writer& writer, const Node& node)
{
    const Vec2& position = node.getPosition();
    // Converts the anchor point from the node's own space, so this tells where the node ends up
    // after all its parents' transforms, while "position" is relative to the parent.
    Vec2 world = node.convertToWorldSpace(node.getAnchorPointInPoints());
    const Vec2& anchor = node.getAnchorPoint();
    const Size& size = node.getContentSize();
    const Color3B& color = node.getColor();
    writer.StartObject();
    writer.Key("class");
    writer.String(TreeDumper::className(node).c_str());
    writer.Key("tag");
    writer.Int(node.getTag());
    writer.Key("name");
    // The length is passed along, so a name with a zero character in it is written whole.
    writer.String(node.getName().c_str(), static_cast<rapidjson::SizeType>(node.getName().size()));
    writer.Key("position");
    writePair(writer, position.x, position.y);
    writer.Key("world");
    writePair(writer, world.x, world.y);
    writer.Key("anchor");
    writePair(writer, anchor.x, anchor.y);
    writer.Key("size");
    writePair(writer, size.width, size.height);
    writer.Key("scale");
    writePair(writer, node.getScaleX(), node.getScaleY());
    writer.Key("rotation");
    writeNumber(writer, node.getRotation());
    writer.Key("z");
    writer.Int(node.getLocalZOrder());
    writer.Key("visible");
    writer.Bool(node.isVisible());
    writer.Key("opacity");
    writer.Uint(node.getOpacity());
    writer.Key("color");
    writer.StartArray();
    writer.Uint(color.r);
    writer.Uint(color.g);
    writer.Uint(color.b);
    writer.EndArray();
    writer.Key("body");
    writeBody(writer, node.getPhysicsBody());
    // The cast also matches classes derived from Label; other nodes have no "text" key at all.
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        const std::string& text = label->getString();
        writer.Key("text");
        writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    }
    writer.Key("children");
    writer.StartArray();
    for (const Node* child : node.getChildren()) {
        writeNode(writer, *child);
    }
    writer.EndArray();
    writer.EndObject();
}

} // namespace

// typeid on the reference gives the object's real class, not Node, so derived classes show under
// their own names.
std::string TreeDumper::className(const Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates the text with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // Falls back to the raw type name when demangling fails, so the result is still usable.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// A null scene is written as null, and the document stays valid. The text ends with a newline
// after the root object.
std::string TreeDumper::dump(const Node* scene, unsigned int frame, const Size& window)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("frame");
    writer.Uint(frame);
    writer.Key("window");
    writePair(writer, window.width, window.height);
    writer.Key("scene");
    if (scene != nullptr) {
        writeNode(writer, *scene);
    } else {
        writer.Null();
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

// Builds the whole document in memory before writing it; the result is the file helper's own
// success value.
bool TreeDumper::writeFile(const std::string& path, const Node* scene, unsigned int frame, const Size& window)
{
    return FileUtils::getInstance()->writeStringToFile(dump(scene, frame, window), path);
}

} // namespace platform
