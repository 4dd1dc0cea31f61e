/*
 * Turns shape files into body definitions, keeps them by name and builds physics bodies from them.
 * Loading goes from the file's value map through readBody, readFixture and readPolygons; polygons
 * give a fixture its area, and fixtures give the body its mass and moment. Building uses just the
 * stored definitions, so a file has to be loaded first. Removal reads the file again to learn
 * which names to drop, and the retain and release pair counts users on top of the same load and
 * remove calls.
 */
#include "game/system/PEShapeCache.h"

#include "platform/base/Value.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/physics/PhysicsShapePolygon.h"
#include "platform/storage/FileUtils.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

using platform::PhysicsBody;
using platform::Value;
using platform::ValueMap;
using platform::ValueVector;
using platform::Vec2;

namespace {

constexpr double PI = 3.1415927;

// A missing key yields an empty value instead of an error, so the readers below chain conversions
// without testing each key. The value is static because a reference to it leaves the function.
const Value& member(const ValueMap& map, const char* key)
{
    static const Value none;
    auto it = map.find(key);
    return it == map.end() ? none : it->second;
}

// Reads "{x,y}"; anything unreadable gives 0 for that coordinate.
Vec2 pointFromString(const std::string& text)
{
    const char* cursor = text.c_str();
    // For "{12.5,-3}" the brace is skipped, 12.5 is read, the comma is skipped and -3 is read; the
    // closing brace just ends the number.
    while (*cursor == ' ' || *cursor == '{') {
        ++cursor;
    }
    char* end = nullptr;
    float x = std::strtof(cursor, &end);
    // strtof leaves end at the start when it finds no number, which tells a failure from a real 0.
    if (end == cursor) {
        return Vec2::ZERO;
    }
    cursor = end;
    while (*cursor == ' ' || *cursor == ',') {
        ++cursor;
    }
    float y = std::strtof(cursor, &end);
    if (end == cursor) {
        y = 0.0f;
    }
    // strtof accepts words such as "nan" and gives infinity for a number too large for a float;
    // both become 0 here.
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    return {finite(x), finite(y)};
}

float finiteFloat(const Value& value)
{
    const float number = value.asFloat();
    return std::isfinite(number) ? number : 0.0f;
}

// The summed area must be in place before readFixture shares out the mass, since it is the divisor
// there.
void readPolygons(FixtureData* fixture, const ValueVector& polygons)
{
    double area = 0.0;
    for (const Value& polygonValue : polygons) {
        std::vector<Vec2> vertices;
        for (const Value& point : polygonValue.asValueVector()) {
            vertices.push_back(pointFromString(point.asString()));
        }
        ShapePolygon* polygon = ShapePolygon::create(std::move(vertices));
        area += polygon->getArea();
        fixture->polygons.pushBack(polygon);
    }
    fixture->area = static_cast<float>(area);
}

FixtureData* readFixture(const ValueMap& map)
{
    FixtureData* fixture = FixtureData::create();
    fixture->friction = finiteFloat(member(map, "friction"));
    fixture->elasticity = finiteFloat(member(map, "elasticity"));
    fixture->mass = finiteFloat(member(map, "mass"));
    fixture->surfaceVelocity = pointFromString(member(map, "surface_velocity").asString());
    fixture->layers = member(map, "layers").asInt();
    fixture->group = member(map, "group").asInt();
    fixture->collisionType = member(map, "collision_type").asInt();
    fixture->isSensor = member(map, "isSensor").asBool();
    const std::string type = member(map, "fixture_type").asString();

    double moment = 0.0;
    if (type == "CIRCLE") {
        fixture->fixtureType = FixtureData::Type::CIRCLE;
        const ValueMap& circle = member(map, "circle").asValueMap();
        fixture->radius = finiteFloat(member(circle, "radius"));
        fixture->center = pointFromString(member(circle, "position").asString());
        fixture->area = static_cast<float>(fixture->radius * PI * fixture->radius);
        if (fixture->area != 0.0f) {
            moment = fixture->mass *
                (static_cast<double>(fixture->radius) * fixture->radius + fixture->center.lengthSquared());
        }
    } else {
        // A type other than CIRCLE, even an unknown one, becomes a polygon fixture, but polygons
        // are read just for POLYGON.
        fixture->fixtureType = FixtureData::Type::POLYGON;
        if (type == "POLYGON") {
            readPolygons(fixture, member(map, "polygons").asValueVector());
        }
        // The area divides the mass below, so with an area of 0 the loop is skipped and the moment
        // stays 0.
        if (fixture->area != 0.0f) {
            for (ShapePolygon* polygon : fixture->polygons) {
                // Each polygon takes mass in proportion to its area: with mass 6 and areas 1 and
                // 2, the shares are 2 and 4. The share is set before the moment is asked for.
                polygon->setMass(polygon->getArea() * fixture->mass / fixture->area);
                moment += polygon->getMoment();
            }
        }
    }
    fixture->moment = static_cast<float>(moment);
    return fixture;
}

BodyDef* readBody(const ValueMap& map)
{
    BodyDef* definition = BodyDef::create();
    definition->anchorPoint = pointFromString(member(map, "anchorpoint").asString());
    double mass = 0.0;
    double moment = 0.0;
    for (const Value& fixtureValue : member(map, "fixtures").asValueVector()) {
        FixtureData* fixture = readFixture(fixtureValue.asValueMap());
        definition->fixtures.pushBack(fixture);
        mass += fixture->mass;
        moment += fixture->moment;
    }
    definition->mass = static_cast<float>(mass);
    definition->moment = static_cast<float>(moment);
    return definition;
}

const ValueMap& bodiesOf(const ValueMap& file)
{
    return member(file, "bodies").asValueMap();
}

} // namespace

PEShapeCache* PEShapeCache::getInstance()
{
    static PEShapeCache instance;
    return &instance;
}

void PEShapeCache::addBodysWithFile(const std::string& plist)
{
    // Held in a local because bodiesOf returns a reference into it that the loop keeps using.
    const ValueMap file = platform::FileUtils::getInstance()->getValueMapFromFile(plist);
    for (const auto& [name, bodyValue] : bodiesOf(file)) {
        // The old definition is emptied before it is replaced, so anyone still holding it finds no
        // fixtures.
        if (BodyDef* previous = _definitions.at(name)) {
            safeReleaseBodyDef(previous);
        }
        _definitions.insert(name, readBody(bodyValue.asValueMap()));
    }
}

PhysicsBody* PEShapeCache::getPhysicsBodyByName(const std::string& name) const
{
    const BodyDef* definition = _definitions.at(name);
    if (definition == nullptr) {
        return nullptr;
    }
    // A body needs a positive mass and moment; a definition without either keeps the
    // body's defaults.
    PhysicsBody* body = PhysicsBody::create();
    body->setMass(definition->mass);
    body->setMoment(definition->moment);
    for (const FixtureData* fixture : definition->fixtures) {
        const platform::PhysicsMaterial material {0.0f, fixture->elasticity, fixture->friction};
        if (fixture->fixtureType == FixtureData::Type::CIRCLE) {
            auto* circle = platform::PhysicsShapeCircle::create(fixture->radius, material, fixture->center);
            circle->setGroup(fixture->group);
            body->addShape(circle);
            continue;
        }
        for (const ShapePolygon* polygon : fixture->polygons) {
            const auto& vertices = polygon->getVertices();
            auto* shape = platform::PhysicsShapePolygon::create(vertices.data(), static_cast<int>(vertices.size()),
                                                                material, fixture->center);
            shape->setGroup(fixture->group);
            body->addShape(shape);
        }
    }
    return body;
}

bool PEShapeCache::removeBodysWithFile(const std::string& plist)
{
    const ValueMap file = platform::FileUtils::getInstance()->getValueMapFromFile(plist);
    for (const auto& entry : bodiesOf(file)) {
        // A name not held is skipped. Emptying comes before erase, which may drop the last
        // reference to the definition.
        if (BodyDef* definition = _definitions.at(entry.first)) {
            safeReleaseBodyDef(definition);
            _definitions.erase(entry.first);
        }
    }
    return true;
}

bool PEShapeCache::removeAllBodys()
{
    for (auto& entry : _definitions) {
        safeReleaseBodyDef(entry.second);
    }
    _definitions.clear();
    return true;
}

void PEShapeCache::retainBodysWithFile(const std::string& plist)
{
    // A file not counted yet enters the map at 0, so its first retain makes the count 1.
    ++_fileUsers[plist];
    addBodysWithFile(plist);
}

void PEShapeCache::releaseBodysWithFile(const std::string& plist)
{
    const auto users = _fileUsers.find(plist);
    if (users == _fileUsers.end()) {
        return;
    }
    // After two retains the first release leaves 1 and keeps the definitions; the second reaches 0
    // and drops them. With the entry erased, a further release returns above.
    if (--users->second == 0) {
        _fileUsers.erase(users);
        removeBodysWithFile(plist);
    }
}

void PEShapeCache::safeReleaseBodyDef(BodyDef* definition)
{
    if (definition == nullptr) {
        return;
    }
    // Polygons are cleared while the fixtures can still be reached through the definition;
    // clearing the fixtures first would leave nothing to walk.
    for (FixtureData* fixture : definition->fixtures) {
        fixture->polygons.clear();
    }
    definition->fixtures.clear();
}
