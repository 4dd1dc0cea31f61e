/*
 * Checks how a grid paper gets its image: filled in memory, drawn into a render texture, or taken
 * from an image file kept under a key of size, spacing and type. Tests show papers through
 * showPaper, call saveDrawnPapers when drawn ones must reach disk, then read the file with
 * cachedImage and compare the line positions found in it with steps. A filled paper can be reused
 * from the cache at once, a drawn one after the next frame. Frame size and platform have to be set
 * before a paper is made, because its render mode is settled by the time create returns.
 */
#include "ui/GraphPaper.h"
#include "platform/render/Image.h"
#include "platform/render/ImageFileWriter.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/GraphPaperTextureCache.h"

#include <cstring>
#include <filesystem>
#include <vector>

using namespace platform;

namespace {

const Color3B LINE(218, 240, 252);
const Color3B PAPER(255, 255, 255);

class GraphPaperTest : public WidgetFixture {
protected:
    // The cache file of a paper, read back.
    Image* cachedImage(const Size& size, int spacing, GraphPaper::Type type)
    {
        // The key must be the one the paper was made under, and the file must already be written,
        // so callers wait for the ImageFileWriter first.
        GraphPaperTextureCache* cache = GraphPaperTextureCache::getInstance();
        const std::string path = cache->getFilePath(cache->getKey(size, spacing, type));
        auto* image = new Image();
        images.pushBack(image);
        // The vector holds its own reference, so dropping the one from new leaves images as the
        // owner and the returned pointer valid for the rest of the test.
        image->release();
        return image->initWithImageFile(path) ? image : nullptr;
    }
    // Where the pixels along a row (or a column) have the line colour.
    static std::vector<int> linesAlongRow(const Image* image, int y)
    {
        // Pick a row between two horizontal lines, such as 5 with spacing 32: on a line's own row
        // the pixels match all the way along, not just at the vertical lines.
        std::vector<int> found;
        for (int x = 0; x < image->getWidth(); ++x) {
            if (near(pixel(image, x, y), LINE, 2)) {
                found.push_back(x);
            }
        }
        return found;
    }
    static std::vector<int> linesAlongColumn(const Image* image, int x)
    {
        std::vector<int> found;
        for (int y = 0; y < image->getHeight(); ++y) {
            if (near(pixel(image, x, y), LINE, 2)) {
                found.push_back(y);
            }
        }
        return found;
    }
    static std::vector<int> steps(int from, int to, int step)
    {
        // Both ends count: steps(32, 128, 32) gives 32, 64, 96 and 128. The step must be positive,
        // or the loop would not reach its end.
        std::vector<int> values;
        for (int v = from; v <= to; v += step) {
            values.push_back(v);
        }
        return values;
    }
    // The frame that reads the papers drawn so far, their files written, and the frame
    // that then swaps the shown images.
    void saveDrawnPapers()
    {
        // A drawn paper is handed to the writer by this frame, so waiting before it would find
        // nothing to wait for.
        runFrames(1);
        ImageFileWriter::getInstance()->waitForAll();
        runFrames(1);
    }
    GraphPaper* showPaper(const Size& size, int spacing, GraphPaper::Type type)
    {
        GraphPaper* paper = GraphPaper::create(size, spacing, type);
        if (paper != nullptr) {
            scene->addChild(paper);
        }
        return paper;
    }

    Vector<Image*> images;
};

TEST_F(GraphPaperTest, KeysSeparateTheFourNumbers)
{
    GraphPaperTextureCache* cache = GraphPaperTextureCache::getInstance();
    EXPECT_EQ(cache->getKey(Size(1136, 640), 32, GraphPaper::STANDARD), "gp1136_640_32_0");
    // Fractions are cut off, not rounded: 284.9 becomes 284. The last number is the type, 0 for
    // STANDARD and 1 for EDITOR.
    EXPECT_EQ(cache->getKey(Size(284.9f, 160.5f), 32, GraphPaper::EDITOR), "gp284_160_32_1");
    // Without separators both keys would end in 1132, and two papers of different shape would
    // share one file.
    EXPECT_NE(cache->getKey(Size(1, 13), 2, GraphPaper::STANDARD), cache->getKey(Size(11, 3), 2, GraphPaper::STANDARD));
    EXPECT_EQ(cache->getFilePath("gp1_2_3_4"), writablePath.string() + "/gp1_2_3_4.png");
    EXPECT_EQ(cache->get("gp1_2_3_4"), nullptr);
    EXPECT_FALSE(cache->exists("gp1_2_3_4"));
}

TEST_F(GraphPaperTest, StandardPaperIsMadeOnceSavedAndThenLoadedFromItsFile)
{
    GraphPaper* madePaper = showPaper(Size(1136, 640), 32, GraphPaper::STANDARD);
    ASSERT_NE(madePaper, nullptr);
    EXPECT_EQ(madePaper->getRenderMode(), GraphPaper::DESIGN_RESOLUTION);
    EXPECT_EQ(madePaper->getType(), GraphPaper::STANDARD);
    EXPECT_EQ(madePaper->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(madePaper->getContentSize(), Size(1136, 640));
    Sprite* made = madePaper->getPaperImage();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isFlippedY());
    EXPECT_EQ(made->getPosition(), Vec2(568, 320));
    // The image stands at the paper's centre, (1136 / 2, 640 / 2), and the adjustment is added to
    // y: 320 - 20 = 300.
    madePaper->setAdjustedY(-20);
    EXPECT_EQ(made->getPosition(), Vec2(568, 300));

    // The file is written off the engine thread; a request for the paper meanwhile takes
    // the texture it is written from rather than making it again.
    const std::string path = GraphPaperTextureCache::getInstance()->getFilePath("gp1136_640_32_0");
    Sprite* whileWriting = GraphPaperTextureCache::getInstance()->get("gp1136_640_32_0");
    ASSERT_NE(whileWriting, nullptr);
    EXPECT_EQ(whileWriting->getTexture(), made->getTexture());
    EXPECT_EQ(whileWriting->getContentSize(), Size(1136, 640));
    ImageFileWriter::getInstance()->waitUntilWritten(path);
    Image* file = cachedImage(Size(1136, 640), 32, GraphPaper::STANDARD);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getWidth(), 1136);
    EXPECT_EQ(file->getHeight(), 640);
    // Lines stand at multiples of 32 inside the paper, none on its edges: 35 * 32 = 1120 is the
    // last column, and 19 * 32 = 608 the last row, since 640 is just outside rows 0 to 639.
    EXPECT_EQ(linesAlongRow(file, 5), steps(32, 1120, 32));
    EXPECT_EQ(linesAlongColumn(file, 5), steps(32, 608, 32));
    EXPECT_TRUE(near(pixel(file, 0, 0), PAPER));
    EXPECT_EQ(pixel(file, 33, 33).a, 255);

    GraphPaper* cachedPaper = showPaper(Size(1136, 640), 32, GraphPaper::STANDARD);
    ASSERT_NE(cachedPaper, nullptr);
    EXPECT_EQ(cachedPaper->getRenderMode(), GraphPaper::FROM_CACHE);
    EXPECT_EQ(cachedPaper->getPaperImage()->getTexture(), made->getTexture());
    Image* screen = render("standard");
    EXPECT_TRUE(near(pixel(screen, 64, 100), LINE));
    EXPECT_TRUE(near(pixel(screen, 65, 100), PAPER));

    // The next start of the program reads the file from disk.
    TextureCache::getInstance()->removeTextureForKey(path);
    GraphPaper* nextStart = GraphPaper::create(Size(1136, 640), 32, GraphPaper::STANDARD);
    ASSERT_NE(nextStart, nullptr);
    EXPECT_EQ(nextStart->getRenderMode(), GraphPaper::FROM_CACHE);
    EXPECT_EQ(nextStart->getPaperImage()->getTexture(), TextureCache::getInstance()->getTextureForKey(path));

    // A missing file is made again.
    std::filesystem::remove(writablePath / "gp1136_640_32_0.png");
    EXPECT_EQ(showPaper(Size(1136, 640), 32, GraphPaper::STANDARD)->getRenderMode(), GraphPaper::DESIGN_RESOLUTION);
    saveDrawnPapers();
    EXPECT_TRUE(GraphPaperTextureCache::getInstance()->exists("gp1136_640_32_0"));
}

TEST_F(GraphPaperTest, PlainGridsAreFilledAsDrawingThemWould)
{
    struct Case {
        Size size;
        int spacing;
        GraphPaper::Type type;
    };
    const Case cases[] = {
        {Size(1136, 640), 32, GraphPaper::STANDARD},  {Size(284.9f, 160.5f), 32, GraphPaper::STANDARD},
        {Size(300, 200), 40, GraphPaper::FESTIVAL_0}, {Size(97, 61), 7, GraphPaper::FESTIVAL_2},
        {Size(50, 30), 0, GraphPaper::FESTIVAL_1},
    };
    // Just an object to call the two builders on; its own size and image play no part.
    GraphPaper* paper = GraphPaper::create(Size(10, 10));
    ASSERT_NE(paper, nullptr);
    for (const Case& c : cases) {
        Image* filled = paper->createPlainGridImage(c.size, c.spacing, c.type);
        RenderTexture* drawn = paper->createNewGraphPaper(c.size, c.spacing, c.type);
        ASSERT_NE(filled, nullptr);
        ASSERT_NE(drawn, nullptr);
        Image* read = drawn->captureImage();
        ASSERT_NE(read, nullptr);
        images.pushBack(read);
        // Sizes are settled first because memcmp reads the filled image's length from both
        // buffers, and a smaller captured image would be read past its end.
        ASSERT_EQ(filled->getWidth(), read->getWidth());
        ASSERT_EQ(filled->getHeight(), read->getHeight());
        EXPECT_EQ(std::memcmp(filled->getData(), read->getData(), filled->getDataLen()), 0)
            << c.size.width << " x " << c.size.height << ", spacing " << c.spacing << ", type " << c.type;
    }
    // An EDITOR paper has a diagonal and circle marks that a plain grid lacks, so it cannot be
    // filled and has to be drawn.
    EXPECT_EQ(paper->createPlainGridImage(Size(100, 100), 32, GraphPaper::EDITOR), nullptr);
}

TEST_F(GraphPaperTest, ADrawnPaperShowsItsRenderTextureUntilTheFrameReadsIt)
{
    GraphPaper* paper = showPaper(Size(1136, 640), 32, GraphPaper::EDITOR);
    ASSERT_NE(paper, nullptr);
    Sprite* drawn = paper->getPaperImage();
    ASSERT_NE(drawn, nullptr);
    // The render texture's rows run the other way up, so the sprite over it is flipped until the
    // upright copy replaces it.
    EXPECT_TRUE(drawn->isFlippedY());
    // Moved before the frame runs, so the swapped image has to take over the adjusted place, y
    // 300, and not the centre at 320.
    paper->setAdjustedY(-20);

    // The frame reads the texture into the texture cache and swaps the drawn image for
    // one over it, upright, in the same place.
    runFrames(1);
    Sprite* read = paper->getPaperImage();
    ASSERT_NE(read, nullptr);
    EXPECT_NE(read, drawn);
    EXPECT_FALSE(read->isFlippedY());
    EXPECT_EQ(read->getPosition(), Vec2(568, 300));
    const std::string path = GraphPaperTextureCache::getInstance()->getFilePath("gp1136_640_32_1");
    EXPECT_EQ(read->getTexture(), TextureCache::getInstance()->getTextureForKey(path));
    ImageFileWriter::getInstance()->waitUntilWritten(path);
    EXPECT_NE(cachedImage(Size(1136, 640), 32, GraphPaper::EDITOR), nullptr);
}

TEST_F(GraphPaperTest, GridLayoutsByTypeAndSize)
{
    ASSERT_NE(showPaper(Size(1136, 640), 32, GraphPaper::EDITOR), nullptr);
    ASSERT_NE(showPaper(Size(284, 160), 32, GraphPaper::STANDARD), nullptr);
    ASSERT_NE(showPaper(Size(300, 200), 40, GraphPaper::FESTIVAL_0), nullptr);
    saveDrawnPapers();

    // The editor's vertical lines count from the centre line; three circle marks.
    Image* editor = cachedImage(Size(1136, 640), 32, GraphPaper::EDITOR);
    ASSERT_NE(editor, nullptr);
    // 17 steps fit on each side of the centre: 568 - 544 = 24 and 568 + 544 = 1112. The columns
    // are therefore not multiples of 32, while the rows are.
    std::vector<int> vertical = steps(568 - 17 * 32, 568 + 17 * 32, 32);
    EXPECT_EQ(linesAlongRow(editor, 5), vertical);
    EXPECT_EQ(linesAlongColumn(editor, 5), steps(32, 608, 32));
    // Row 321 is one above the horizontal line at 10 * 32 = 320, whose colour would otherwise pass
    // for a mark.
    for (const int x : {568 + 176, 568 + 288, 568 - 176}) {
        // The 1-unit outline may fall between two pixel columns.
        const bool marked = !near(pixel(editor, x - 1, 321), PAPER, 2) || !near(pixel(editor, x, 321), PAPER, 2);
        EXPECT_TRUE(marked) << "circle mark at x " << x;
    }
    // The nearest grid lines are column 664 and row 416, so a colour other than paper at (668,
    // 420) comes from the diagonal.
    EXPECT_FALSE(near(pixel(editor, 568 + 100, 320 + 100), PAPER, 2)) << "diagonal through the centre";

    Image* quarter = cachedImage(Size(284, 160), 32, GraphPaper::STANDARD);
    ASSERT_NE(quarter, nullptr);
    EXPECT_EQ(linesAlongColumn(quarter, 5), steps(32, 128, 32));
    EXPECT_EQ(linesAlongRow(quarter, 5), steps(32, 256, 32));

    Image* festival = cachedImage(Size(300, 200), 40, GraphPaper::FESTIVAL_0);
    ASSERT_NE(festival, nullptr);
    // FESTIVAL_0 has its own colours, so LINE does not serve here: (10, 10) is inside a cell, and
    // x 40 is on the first vertical line.
    EXPECT_TRUE(near(pixel(festival, 10, 10), Color3B(192, 215, 215)));
    EXPECT_TRUE(near(pixel(festival, 40, 10), Color3B(220, 228, 235)));
}

TEST_F(GraphPaperTest, NarrowScreensDrawAtDeviceResolutionUnderTheDesignKey)
{
    setFrameSize(960, 540);
    GraphPaper* paper = showPaper(Size(1136, 640), 32, GraphPaper::STANDARD);
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->getRenderMode(), GraphPaper::DEVICE_RESOLUTION);
    saveDrawnPapers();
    Image* file = cachedImage(Size(1136, 640), 32, GraphPaper::STANDARD);
    ASSERT_NE(file, nullptr);
    // The file has the design size the key names, although the frame is smaller: 960 / 1136 is
    // about 0.845, which turns 640 into 541 and the spacing 32 into 27.
    EXPECT_EQ(file->getWidth(), 1136);
    EXPECT_EQ(file->getHeight(), 640);
    // Drawn at 960 x 541 with spacing 27 and scaled up by 1136 / 960: the first line
    // stands near 32 and the paper reaches the top row.
    const std::vector<int> rows = linesAlongColumn(file, 5);
    ASSERT_FALSE(rows.empty());
    // 27 * 1136 / 960 = 31.95, so the scaled line may be a pixel off. The check for an empty list
    // comes first because front() needs an element.
    EXPECT_NEAR(rows.front(), 32, 1);
    EXPECT_EQ(pixel(file, 568, 639).a, 255);
}

TEST_F(GraphPaperTest, LargeTabletsDrawEveryElementTwice)
{
    director->setTargetPlatform(5);
    setFrameSize(2048, 1536);
    GraphPaper* paper = showPaper(Size(568, 320), 32, GraphPaper::STANDARD);
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->getRenderMode(), GraphPaper::DESIGN_RESOLUTION_TWICE);
    saveDrawnPapers();
    Image* file = cachedImage(Size(568, 320), 32, GraphPaper::STANDARD);
    ASSERT_NE(file, nullptr);
    // Drawing twice must not shift or double a line: they stay at multiples of 32 up to 17 * 32 =
    // 544.
    EXPECT_EQ(linesAlongRow(file, 5), steps(32, 544, 32));
}

TEST_F(GraphPaperTest, DrawnPapersOfOneKeyInOneFrameBothDrawAndAGonePaperIsLeftAlone)
{
    GraphPaper* first = showPaper(Size(400, 300), 32, GraphPaper::EDITOR);
    GraphPaper* second = showPaper(Size(400, 300), 32, GraphPaper::EDITOR);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getRenderMode(), GraphPaper::DESIGN_RESOLUTION);
    // No frame has run since the first paper was made, so it is not in the cache yet and the
    // second is drawn too.
    EXPECT_EQ(second->getRenderMode(), GraphPaper::DESIGN_RESOLUTION);
    EXPECT_NE(GraphPaper::create(Size(200, 100), 20, GraphPaper::EDITOR), nullptr); // never shown
    AutoreleasePool::getInstance().drain(); // the unshown paper is gone before its save
    saveDrawnPapers();
    EXPECT_TRUE(GraphPaperTextureCache::getInstance()->exists("gp400_300_32_1"));
    // The save does not need the paper itself: the file appears although the paper was released
    // before the frame.
    EXPECT_TRUE(GraphPaperTextureCache::getInstance()->exists("gp200_100_20_1"));
    EXPECT_EQ(first->getPaperImage()->getTexture(), second->getPaperImage()->getTexture());
    // One child means the drawn image was replaced, not left underneath the new one.
    EXPECT_EQ(first->getChildrenCount(), 1u);

    // A filled paper is in the cache at once.
    GraphPaper* filled = showPaper(Size(400, 300), 32, GraphPaper::STANDARD);
    // No frame runs between these two. The STANDARD key ends in 0, so the EDITOR papers of the
    // same size saved above cannot answer for it.
    GraphPaper* again = showPaper(Size(400, 300), 32, GraphPaper::STANDARD);
    ASSERT_NE(filled, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(filled->getRenderMode(), GraphPaper::DESIGN_RESOLUTION);
    EXPECT_EQ(again->getRenderMode(), GraphPaper::FROM_CACHE);
    EXPECT_EQ(filled->getPaperImage()->getTexture(), again->getPaperImage()->getTexture());
}

} // namespace
