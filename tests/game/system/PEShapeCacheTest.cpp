/*
 * Writes small plist files into a scratch folder, has the shape cache read them, and checks both
 * the parsed definitions and the physics bodies built from them. Data goes from the file's text to
 * a BodyDef with its fixtures and from there, by name, to a new body. The cache is a singleton
 * shared by all tests in the process, so the fixture empties it before and after each one. The
 * last test reads shape files from the source tree instead of the scratch folder.
 */
#include "game/system/PEShapeCache.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "tests/support/ScratchPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Shared by the three fixtures below. Friction 0.25, elasticity 0.75 and group 3 differ from one
// another, so a test can tell if two of them were swapped on the way to a shape.
const char* FIXTURE_KEYS = "<key>friction</key><real>0.25</real><key>elasticity</key><real>0.75</real>"
                           "<key>surface_velocity</key><string>{0,0}</string><key>layers</key><integer>1</integer>"
                           "<key>group</key><integer>3</integer><key>collision_type</key><integer>0</integer>"
                           "<key>isSensor</key><false/>";

// Two bodies: "pair" with a polygon fixture of two counter-clockwise rectangles (areas -60
// and -20) then a circle fixture; "odd" with a fixture of unknown kind.
std::string shapeFile(const std::string& metadata)
{
    // The metadata goes in as raw text ahead of the bodies, so a caller can vary it or leave it
    // out with an empty string.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>") + metadata +
        "<key>bodies</key><dict>"
        "<key>pair</key><dict><key>anchorpoint</key><string>{0.5,0.5}</string><key>fixtures</key><array>"
        "<dict><key>mass</key><real>2</real>" +
        FIXTURE_KEYS +
        "<key>fixture_type</key><string>POLYGON</string><key>polygons</key><array>"
        "<array><string>{0,0}</string><string>{6,0}</string><string>{6,10}</string><string>{0,10}</string></array>"
        "<array><string>{0,0}</string><string>{2,0}</string><string>{2,10}</string><string>{0,10}</string></array>"
        "</array></dict>"
        "<dict><key>mass</key><integer>1</integer>" +
        FIXTURE_KEYS +
        "<key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict><key>radius</key><real>10</real>"
        "<key>position</key><string>{0,0}</string></dict></dict>"
        "</array></dict>"
        "<key>odd</key><dict><key>anchorpoint</key><string>{0,0}</string><key>fixtures</key><array>"
        "<dict><key>mass</key><real>1</real>" +
        FIXTURE_KEYS +
        "<key>fixture_type</key><string>EDGE</string></dict></array></dict>"
        "</dict></dict></plist>\n";
}

class PEShapeCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path folder = scratchPathForTest("shape-cache");
        std::filesystem::create_directories(folder);
        file = (folder / "pair.plist").string();
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a test has it read.
        std::ofstream(file) << shapeFile("<key>metadata</key><dict><key>format</key><integer>1</integer></dict>");
        // Definitions left by an earlier user of the singleton would upset the counts below.
        cache->removeAllBodys();
    }
    void TearDown() override
    {
        cache->removeAllBodys();
        // Bodies handed out during the test may still wait in the autorelease pool; draining it
        // keeps them from piling up across tests.
        platform::AutoreleasePool::getInstance().drain();
    }

    PEShapeCache* cache = PEShapeCache::getInstance();
    std::string file;
};

TEST_F(PEShapeCacheTest, ReadsMassesAreasAndMomentsOfEachFixture)
{
    cache->addBodysWithFile(file);
    // The definition belongs to the cache, so the pointer must not be used after its file has been
    // removed or read again.
    const BodyDef* pair = cache->getBodyDef("pair");
    ASSERT_NE(pair, nullptr);
    ASSERT_EQ(pair->fixtures.size(), 2u);

    const FixtureData* polygons = pair->fixtures.at(0);
    EXPECT_EQ(polygons->fixtureType, FixtureData::Type::POLYGON);
    // Areas are signed and add up: -60 + -20 = -80, negative because the corners run
    // counter-clockwise.
    EXPECT_FLOAT_EQ(polygons->area, -80.0f);
    ASSERT_EQ(polygons->polygons.size(), 2u);
    EXPECT_FLOAT_EQ(polygons->polygons.at(0)->getArea(), -60.0f);
    // The fixture's mass splits by the ratio of areas; the sign cancels.
    EXPECT_FLOAT_EQ(polygons->polygons.at(0)->getMass(), 1.5f);
    // The fixture's mass of 2 is shared out as 2 * -60 / -80 = 1.5 and 2 * -20 / -80 = 0.5.
    EXPECT_FLOAT_EQ(polygons->polygons.at(1)->getMass(), 0.5f);
    // A 6 x 10 rectangle from the origin: m (w^2 + h^2) / 3 about its corner.
    EXPECT_NEAR(polygons->polygons.at(0)->getMoment(), 1.5 * (36.0 + 100.0) / 3.0, 1e-3);

    const FixtureData* circle = pair->fixtures.at(1);
    EXPECT_EQ(circle->fixtureType, FixtureData::Type::CIRCLE);
    // A circle's area is positive, pi * 10 * 10, unlike the signed areas of the polygons.
    EXPECT_NEAR(circle->area, 314.15927f, 1e-3f);
    // Mass 1 and radius 10 give m r^2 = 100.
    EXPECT_FLOAT_EQ(circle->moment, 100.0f);

    // The sum of the fixtures' masses, 2 for the polygons and 1 for the circle.
    EXPECT_FLOAT_EQ(pair->mass, 3.0f);
    // The body's moment sums its fixtures.
    EXPECT_NEAR(pair->moment, polygons->moment + 100.0f, 1e-3f);
}

TEST_F(PEShapeCacheTest, ReadingAgainReplacesAndRemovingDropsTheFilesBodies)
{
    cache->addBodysWithFile(file);
    cache->addBodysWithFile(file);
    // Still the two bodies of one file, and "pair" has 2 fixtures rather than 4: the second
    // reading replaces the definitions and appends nothing.
    EXPECT_EQ(cache->getBodyDefCount(), 2u);
    EXPECT_EQ(cache->getBodyDef("pair")->fixtures.size(), 2u);

    // Removal reads the names from the file given, so here both bodies go, and asking for one
    // afterwards gives null.
    EXPECT_TRUE(cache->removeBodysWithFile(file));
    EXPECT_EQ(cache->getBodyDefCount(), 0u);
    EXPECT_EQ(cache->getPhysicsBodyByName("pair"), nullptr);
}

// Users of one file come and go in any order: the definitions stay until the last one leaves.
TEST_F(PEShapeCacheTest, RetainedFilesStayUntilTheirLastUserReleasesThem)
{
    // A release without a retain before it has no effect; the two retains that follow still need
    // two releases.
    cache->releaseBodysWithFile(file);
    cache->retainBodysWithFile(file);
    cache->retainBodysWithFile(file);
    cache->releaseBodysWithFile(file);
    EXPECT_NE(cache->getPhysicsBodyByName("pair"), nullptr) << "one user still holds the file";
    cache->releaseBodysWithFile(file);
    EXPECT_EQ(cache->getBodyDefCount(), 0u);
    // The count stops at zero. Were it to reach -1 here, the next retain would only bring it back
    // to 0 and the bodies would be missing.
    cache->releaseBodysWithFile(file);
    cache->retainBodysWithFile(file);
    EXPECT_NE(cache->getPhysicsBodyByName("pair"), nullptr) << "an extra release is not carried over";
    cache->releaseBodysWithFile(file);
    EXPECT_EQ(cache->getBodyDefCount(), 0u);
}

TEST_F(PEShapeCacheTest, MetadataFormatIsOptional)
{
    // Three variants: a format of 0, metadata without a format, and no metadata at all.
    for (const char* metadata : {"<key>metadata</key><dict><key>format</key><integer>0</integer></dict>",
                                 "<key>metadata</key><dict></dict>", ""}) {
        // Opening the stream truncates the file, so each round replaces the text of the round
        // before.
        std::ofstream(file) << shapeFile(metadata);
        cache->addBodysWithFile(file);
        EXPECT_NE(cache->getBodyDef("pair"), nullptr) << metadata;
        // Without this, "pair" from an earlier round would still be found and hide a file that
        // failed to load.
        cache->removeAllBodys();
    }
}

TEST_F(PEShapeCacheTest, BuiltBodiesCarryTheFixturesShapesAndMaterial)
{
    cache->addBodysWithFile(file);
    platform::PhysicsBody* body = cache->getPhysicsBodyByName("pair");
    ASSERT_NE(body, nullptr);
    // One shape for each of the two polygons and one for the circle, in the order of the fixtures,
    // which puts the circle at index 2.
    ASSERT_EQ(body->getShapes().size(), 3u);
    EXPECT_FLOAT_EQ(body->getMass(), 3.0f);
    EXPECT_NEAR(body->getMoment(), cache->getBodyDef("pair")->moment, 1e-3f);
    for (platform::PhysicsShape* shape : body->getShapes()) {
        // The shapes have no density, so the body's mass of 3 and its moment come from the
        // definition and not from the shapes.
        EXPECT_FLOAT_EQ(shape->getDensity(), 0.0f);
        EXPECT_FLOAT_EQ(shape->getRestitution(), 0.75f);
        EXPECT_FLOAT_EQ(shape->getFriction(), 0.25f);
        EXPECT_EQ(shape->getGroup(), 3);
    }
    EXPECT_EQ(body->getShapes().at(2)->getType(), platform::PhysicsShape::Type::CIRCLE);

    // A fixture of unknown kind gives no shapes.
    platform::PhysicsBody* odd = cache->getPhysicsBodyByName("odd");
    // The body itself is still made, so a caller gets an empty body here and not null.
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(odd->getShapes().empty());
}

TEST_F(PEShapeCacheTest, MissingFilesAndNamesGiveNothing)
{
    cache->addBodysWithFile(file + ".missing");
    EXPECT_EQ(cache->getBodyDefCount(), 0u);
    // Here "bodies" is a string where a dictionary is expected, and the plist element is left
    // open. Reading it must end without registering a body.
    std::ofstream(file) << "<plist><dict><key>bodies</key><string>none</string></dict>";
    cache->addBodysWithFile(file);
    EXPECT_EQ(cache->getBodyDefCount(), 0u);
    EXPECT_EQ(cache->getPhysicsBodyByName("nobody"), nullptr);
}

TEST_F(PEShapeCacheTest, ShippedShapeFilesHoldTheirBodies)
{
    // PLINKORA_SOURCE_DIR has to be defined by the build, and the files are read from the source
    // tree itself.
    const std::string root = std::string(PLINKORA_SOURCE_DIR) + "/res/physics/";
    const std::pair<const char*, std::vector<const char*>> files[] = {
        {"android.plist", {"android_s", "android_m", "android_l"}}, {"christmas_snow.plist", {"christmas_snow"}},
        {"christmas_snowbig.plist", {"christmas_snowbig"}},         {"christmas_tree.plist", {"christmas_tree"}},
        {"japan_california_roll.plist", {"japan_california_roll"}}, {"title_mouth.plist", {"title_mouth"}}};
    // The files pile up in the cache as the loop goes on, and lookups are by body name alone, so
    // the names must be unique across files.
    for (const auto& [name, bodies] : files) {
        cache->addBodysWithFile(root + name);
        for (const char* bodyName : bodies) {
            platform::PhysicsBody* body = cache->getPhysicsBodyByName(bodyName);
            // A null body ends the test at once, since the lines after it read through the
            // pointer. The name is printed because the loop would otherwise hide which body
            // failed.
            ASSERT_NE(body, nullptr) << bodyName;
            EXPECT_FALSE(body->getShapes().empty()) << bodyName;
            EXPECT_GT(body->getMass(), 0.0f) << bodyName;
        }
    }
}

} // namespace
