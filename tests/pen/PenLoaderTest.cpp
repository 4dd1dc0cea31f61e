/*
 * Checks how the pen loader turns data files into categories and pens, using small files written
 * by the tests. JSON elements are put together from defaults plus changes, enciphered, written to
 * the test's folder and read back by the loader, categories first. The tests cover the conversion
 * of steps to physical values, the fields of a pen, the skipping of malformed elements, and
 * repeated or failed loads. The loaded data is static in PenFactory, so each load replaces what
 * the one before it left.
 */
#include "pen/PenFactory.h"

#include "app/common/CipherKeys.h"
#include "tests/player/PlayerFixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

namespace {

// Reads hand-made data files from the test's own folder.
class PenLoaderTest : public player_test::PlayerFixture {
protected:
    // Making the test's folder the sole search path ensures that the loader finds the files
    // written here. The data folder is created up front because an output stream does not create
    // missing folders.
    void SetUp() override
    {
        PlayerFixture::SetUp();
        std::filesystem::create_directories(writableDir + "data");
        files()->setSearchPaths({writableDir});
    }

    // The loader reads nothing from a file that is not enciphered, hence the cipher. The temporary
    // stream closes at the end of the statement, so the file is complete before any load begins.
    void writeDataFile(const char* name, const std::string& json) const
    {
        std::ofstream(writableDir + name, std::ios::binary) << cipher::create(cipher::Type::DATA_FILE)->encrypt(json);
    }

    using Members = std::map<std::string, std::string>;

    // An element of `members` with the values of `changes` put in (an empty value removes a member).
    static std::string element(Members members, const Members& changes)
    {
        // Values are raw JSON, so strings bring their own quotes. An empty value drops the member,
        // whereas "\"\"" keeps it as an empty string; an unquoted 5.0 or a quoted number gives a
        // member of the wrong type.
        for (const auto& [key, value] : changes) {
            members[key] = value;
        }
        std::string json;
        for (const auto& [key, value] : members) {
            if (!value.empty()) {
                json += (json.empty() ? "{\"" : ",\"") + key + "\":" + value;
            }
        }
        return json + "}";
    }

    // A valid category by default, so a test changes just the member it is about. The key
    // "elasiticity" is spelled the way the loader reads it; correcting it here alone would break
    // the restitution checks.
    static std::string category(int index, const Members& changes = {})
    {
        return element({{"index", std::to_string(index)},
                        {"category_prefix", "\"c" + std::to_string(index) + "\""},
                        {"coin", "100"},
                        {"radius", "4"},
                        {"opacity", "7"},
                        {"density", "8"},
                        {"elasiticity", "4"},
                        {"friction", "4"},
                        {"sort_number", "1"},
                        {"is_special_pen", "0"},
                        {"hint_condition", "0"},
                        {"hint_value", "0"}},
                       changes);
    }

    static std::string pen(int index, int category, const Members& changes = {})
    {
        return element({{"index", std::to_string(index)},
                        {"category", std::to_string(category)},
                        {"color_type", "\"red\""},
                        {"red", "255"},
                        {"green", "0"},
                        {"blue", "51"},
                        {"texture", "\"Ink.png\""}},
                       changes);
    }

    // Joins the elements as they are, so a test can slip in something that is not an object, such
    // as "[]" or "7". Both files are written before loading, and categories are loaded first
    // because pens depend on them.
    void load(const std::vector<std::string>& categories, const std::vector<std::string>& pens) const
    {
        const auto join = [](const std::vector<std::string>& elements) {
            std::string joined;
            for (const std::string& element : elements) {
                joined += (joined.empty() ? "" : ",") + element;
            }
            return joined;
        };
        writeDataFile(PenFactory::CATEGORY_DATA_FILE, R"({"categories":[)" + join(categories) + "]}");
        writeDataFile(PenFactory::PEN_DATA_FILE, R"({"pens":[)" + join(pens) + "]}");
        PenFactory::loadCategoryData();
        PenFactory::loadPenData();
    }
};

TEST_F(PenLoaderTest, FileStepsConvertToLooksAndMaterials)
{
    struct Case {
        int step;
        float radius, opacity, density, restitution, friction;
    };
    // Radius is 8 plus twice the step, so step 4 gives 16. Opacity is a seventh of the step,
    // capped at 1. The materials grow by a fixed factor every three steps: density by 1.8,
    // restitution by 2 and friction by 1.5, so from step 4 to 7 restitution goes from 0.3 to 0.6.
    for (const Case& c : {Case {1, 10, 0.1429f, 0.1269f, 0.15f, 0.3333f}, Case {4, 16, 0.5714f, 0.2284f, 0.3f, 0.5f},
                          Case {7, 22, 1.0f, 0.411f, 0.6f, 0.75f},
                          // Opacity beyond 7 is opaque.
                          Case {8, 24, 1.0f, 0.5f, 0.756f, 0.8585f}, Case {11, 30, 1.0f, 0.9f, 1.5119f, 1.2878f}}) {
        const std::string s = std::to_string(c.step);
        load({category(1, {{"radius", s}, {"opacity", s}, {"density", s}, {"elasiticity", s}, {"friction", s}})},
             {pen(5, 1)});
        ASSERT_EQ(PenFactory::getCategorySize(), 1);
        const Category loaded = PenFactory::getCategoryData(1);
        EXPECT_FLOAT_EQ(loaded.getRadius(), c.radius) << c.step;
        EXPECT_NEAR(loaded.getOpacity(), c.opacity, 1e-4) << c.step;
        EXPECT_NEAR(loaded.getMaterial().density, c.density, 1e-4) << c.step;
        EXPECT_NEAR(loaded.getMaterial().restitution, c.restitution, 1e-4) << c.step;
        EXPECT_NEAR(loaded.getMaterial().friction, c.friction, 1e-4) << c.step;

        // A pen has no radius, material or opacity in its own element; it takes them from its
        // category, the opacity as the alpha of its colour.
        const Pen loadedPen = PenFactory::create(5);
        EXPECT_EQ(loadedPen.getRadius(), loaded.getRadius());
        EXPECT_EQ(loadedPen.getMaterial().density, loaded.getMaterial().density);
        ASSERT_EQ(loadedPen.getColors().size(), 1u);
        EXPECT_EQ(loadedPen.getColors()[0].a, loaded.getOpacity());
    }
}

TEST_F(PenLoaderTest, PensTakeNameColourAndTextureFromTheirElement)
{
    load({category(1, {{"opacity", "4"}, {"is_special_pen", "2"}})},
         {pen(1, 1), pen(2, 1, {{"color_type", "\"\""}, {"red", "300"}}), pen(63, 1, {{"red", "7"}})});
    // The flag was set to 2, which does not count as special.
    EXPECT_FALSE(PenFactory::getCategoryData(1).isSpecial());

    const Pen red = PenFactory::create(1);
    // The name is the category's prefix, an underscore and the colour type. With an empty colour
    // type, as for pen 2 below, the underscore goes too.
    EXPECT_EQ(red.getName(), "c1_red");
    EXPECT_EQ(red.getTexture(), "Ink.png");
    EXPECT_EQ(red.getCategory(), 1);
    EXPECT_FLOAT_EQ(red.getColors()[0].r, 1.0f);
    EXPECT_FLOAT_EQ(red.getColors()[0].b, 51 / 255.0f);

    const Pen plain = PenFactory::create(2);
    EXPECT_EQ(plain.getName(), "c1");
    // Channels are kept as bytes, so 300 wraps round to 300 - 256 = 44.
    EXPECT_FLOAT_EQ(plain.getColors()[0].r, 44 / 255.0f);

    const Pen rainbow = PenFactory::create(63);
    // Pen 63 ignores the red value of its element and gets seven fixed colours, fully opaque even
    // though its category's opacity is 4/7.
    ASSERT_EQ(rainbow.getColors().size(), 7u);
    for (const auto& color : rainbow.getColors()) {
        EXPECT_EQ(color.a, 1.0f);
    }
    EXPECT_FLOAT_EQ(rainbow.getColors()[0].r, 240 / 255.0f);
    EXPECT_FLOAT_EQ(rainbow.getColors()[6].b, 1.0f);
}

TEST_F(PenLoaderTest, MalformedElementsAreSkippedWithoutMovingLaterCategories)
{
    // Element 2 has a quoted coin, the fourth is not an object, the fifth has a fractional index
    // and the seventh lacks its friction. Of the pens, 11, 14 and 15 name categories that are not
    // loaded, 16 has a fractional red, 17 has no texture and the last is a bare number.
    load({category(1), category(2, {{"coin", "\"100\""}}), category(3), "[]", category(5, {{"index", "5.0"}}),
          category(6), category(7, {{"friction", ""}})},
         {pen(10, 1), pen(11, 2), pen(12, 3), pen(13, 6), pen(14, 0), pen(15, 8), pen(16, 3, {{"red", "1.5"}}),
          pen(17, 3, {{"texture", ""}}), "7"});
    std::vector<int> indexes;
    for (const Category& loaded : PenFactory::getAllCategories()) {
        indexes.push_back(loaded.getIndex());
    }
    EXPECT_THAT(indexes, ::testing::ElementsAre(1, 3, 6));
    // Pen 12 alone is left here, since 16 and 17 are malformed.
    EXPECT_EQ(PenFactory::getPendata(3).size(), 1u);
    EXPECT_EQ(PenFactory::getPendata(6).at(0).getIndex(), 13) << "the pen of the sixth element stays with it";
    EXPECT_TRUE(PenFactory::getPendata(2).empty());
    // Pen 14 named category 0 and was dropped, so create gives pen 10, the first one loaded.
    EXPECT_EQ(PenFactory::create(14).getIndex(), 10) << "an unloaded pen falls back to the first";
}

TEST_F(PenLoaderTest, LoadingAgainReplacesAndBadFilesLoadNothing)
{
    load({category(1), category(2)}, {pen(1, 1), pen(2, 2)});
    // Reads the same files a second time; the counts stay at 2 and 1 because a load replaces the
    // old data instead of adding to it.
    PenFactory::loadCategoryData();
    PenFactory::loadPenData();
    EXPECT_EQ(PenFactory::getCategorySize(), 2);
    EXPECT_EQ(PenFactory::getPendata(1).size(), 1u);

    // An object where the array should be counts as a bad file. The two categories loaded before
    // are gone as well, not kept as a fallback.
    writeDataFile(PenFactory::CATEGORY_DATA_FILE, R"({"categories":{"index":1}})");
    PenFactory::loadCategoryData();
    EXPECT_EQ(PenFactory::getCategorySize(), 0);

    std::ofstream(writableDir + PenFactory::CATEGORY_DATA_FILE) << R"({"categories":[)" + category(1) + "]}";
    PenFactory::loadCategoryData();
    EXPECT_EQ(PenFactory::getCategorySize(), 0) << "a file that is not enciphered is not read";

    std::filesystem::remove(writableDir + PenFactory::PEN_DATA_FILE);
    load({category(1)}, {});
    // Takes away the file that load has just written, so the next call meets a missing pen file
    // while a category is loaded.
    std::filesystem::remove(writableDir + PenFactory::PEN_DATA_FILE);
    PenFactory::loadPenData();
    EXPECT_TRUE(PenFactory::getPendata(1).empty());
    // With no first pen to fall back on, create still returns a usable value, equal in name to a
    // default-constructed Pen.
    EXPECT_EQ(PenFactory::create(1).getName(), Pen().getName()) << "no pen at all gives the default pen";
}

} // namespace
