/*
 * Compares a box shape with a general polygon made from the same four corners, first as created
 * and then after both have been scaled through their nodes. The comparison reads the vertices out
 * of Chipmunk's own shapes and requires exact equality, so even a different rounding or starting
 * corner fails. Nodes of earlier cases stay in the scene, but no step is taken, so they cannot
 * push each other.
 */
#include "tests/platform/physics/PhysicsSceneFixture.h"

#include "platform/physics/PhysicsShapeBox.h"

#include <chipmunk/chipmunk.h>

#include <vector>

namespace platform {
namespace {

using PhysicsShapeBoxTest = PhysicsSceneFixture;

// A degenerate shape yields an empty list without its Chipmunk shapes being touched, so two of
// them compare equal at 0 vertices.
std::vector<cpVect> chipmunkVertices(const PhysicsShapePolygon* shape)
{
    std::vector<cpVect> vertices;
    if (!shape->isDegenerate()) {
        const cpShape* cpShape = shape->getCPShapes().front();
        for (int i = 0; i < cpPolyShapeGetCount(cpShape); ++i) {
            vertices.push_back(cpPolyShapeGetVert(cpShape, i));
        }
    }
    return vertices;
}

void expectSameGeometryAndMass(const PhysicsShapePolygon* box, const PhysicsShapePolygon* polygon)
{
    const std::vector<cpVect> boxVertices = chipmunkVertices(box);
    const std::vector<cpVect> polygonVertices = chipmunkVertices(polygon);
    // Keeps the loop below from reading past the shorter list.
    ASSERT_EQ(boxVertices.size(), polygonVertices.size());
    for (std::size_t i = 0; i < boxVertices.size(); ++i) {
        EXPECT_EQ(boxVertices[i].x, polygonVertices[i].x) << i;
        EXPECT_EQ(boxVertices[i].y, polygonVertices[i].y) << i;
    }
    EXPECT_EQ(box->getArea(), polygon->getArea());
    EXPECT_EQ(box->getMoment(), polygon->getMoment());
    if (!polygonVertices.empty()) {
        // The moment for mass 1, to be multiplied by the real mass. The product is formed in float
        // because the comparison is exact.
        const double unitMoment =
            cpMomentForPoly(1.0, static_cast<int>(polygonVertices.size()), polygonVertices.data(), cpvzero, 0.0);
        EXPECT_EQ(polygon->getMoment(), polygon->getMass() * static_cast<float>(unitMoment))
            << "the moment of the vertices Chipmunk holds, about the body origin";
    }
}

// A box takes its corners as its hull without searching for one: its vertices, in their
// order, and its area and moment must be those the general hull of the same corners gives,
// at the size it is made and scaled with its node.
TEST_F(PhysicsShapeBoxTest, BoxIsThePolygonOfItsCornersAtEveryScale)
{
    struct BoxCase {
        const char* name;
        Size size;
        Vec2 offset;
        Vec2 scale;
    };
    // A negative size reverses the order of the corners, and a mirroring scale does so later. In
    // the last case the half width of 0.00005 vanishes at x = 10000, where neighbouring floats are
    // about 0.001 apart, so the left and right corners fall together.
    const BoxCase cases[] = {
        {"plain", Size(40.5f, 20), Vec2::ZERO, Vec2(2, 0.5f)},
        {"offset", Size(30, 1000), Vec2(5, -3), Vec2(1.3f, 1)},
        {"negative size", Size(-10, 20), Vec2::ZERO, Vec2(1, 3)},
        {"mirrored", Size(10, 20), Vec2(2, 0), Vec2(-1, 1)},
        {"turned over", Size(7.3f, 0.1f), Vec2(-3.3f, 8.1f), Vec2(-2, -0.25f)},
        {"flat", Size(0, 20), Vec2::ZERO, Vec2(2, 2)},
        {"corners merged by the offset", Size(1e-4f, 20), Vec2(1e4f, 0), Vec2(1, 1)},
    };
    const PhysicsMaterial material(2, 0, 0);
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float halfWidth = c.size.width * 0.5f;
        const float halfHeight = c.size.height * 0.5f;
        const Vec2 corners[4] = {
            {-halfWidth, -halfHeight}, {-halfWidth, halfHeight}, {halfWidth, halfHeight}, {halfWidth, -halfHeight}};
        PhysicsShapeBox* box = PhysicsShapeBox::create(c.size, material, c.offset);
        PhysicsShapePolygon* polygon = PhysicsShapePolygon::create(corners, 4, material, c.offset);
        expectSameGeometryAndMass(box, polygon);

        Node* boxNode = addBodyNode(PhysicsBody::create(), Vec2::ZERO);
        Node* polygonNode = addBodyNode(PhysicsBody::create(), Vec2::ZERO);
        boxNode->getPhysicsBody()->addShape(box);
        polygonNode->getPhysicsBody()->addShape(polygon);
        boxNode->setScale(c.scale.x, c.scale.y);
        polygonNode->setScale(c.scale.x, c.scale.y);
        // Brings the new scale into the shapes without a step.
        _world->updateBodies();
        expectSameGeometryAndMass(box, polygon);
        EXPECT_EQ(boxNode->getPhysicsBody()->getMoment(), polygonNode->getPhysicsBody()->getMoment());
    }
}

} // namespace
} // namespace platform
