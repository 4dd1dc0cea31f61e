/*
 * Checks the look of cards and effects: the drop shadow, the grey and circle clipping shaders, and
 * the marks on level cards. Tests compare node properties first and then, in several cases, pixels
 * of a rendered frame, whose y counts upwards like the scene's. LookTest supplies the scene with
 * the "ui" sheet, and CardTest adds the font that number labels need. StoryCard stands in between,
 * as it builds a LevelCard and puts the stage marks on it in one create call.
 */
#include "tests/ui/HeadlessSceneFixture.h"

#include "core/localize/LabelUtils.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Mat4.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "tests/support/ExpectedMissingFrame.h"
#include "ui/Card.h"
#include "ui/LevelCard.h"
#include "ui/effect/CircleClippingShader.h"
#include "ui/effect/DropShadow.h"
#include "ui/effect/GrayScaleShader.h"

#include <cmath>
#include <cstdlib>

using namespace platform;

namespace {

std::string describe(const Color4B& c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

bool isGrey(const Color4B& color, int level)
{
    // The channels may differ by 2 from their neighbour and red by 4 from the level. Passing a
    // pixel's own red as the level tests greyness alone, whatever the brightness.
    return std::abs(color.r - color.g) <= 2 && std::abs(color.g - color.b) <= 2 && std::abs(color.r - level) <= 4;
}

// A story card with its marks, as the story initialisation adds them.
class StoryCard : public LevelCard {
public:
    static StoryCard* create(Type type, int stageNumber, bool cleared, bool playable)
    {
        auto* card = new StoryCard();
        const bool built = card->initWithType(type);
        // Marks go on a card whose initialisation succeeded, since they are placed by the card's
        // type and size.
        if (built) {
            card->addStoryMarks(stageNumber, cleared, playable);
        }
        return platform::autoreleaseIfInitialized(card, built);
    }
};

} // namespace

class LookTest : public HeadlessSceneFixture {
protected:
    // Lies at z order -1, behind nodes added at the default 0, so a translucent shadow has
    // something to darken.
    void addWhiteBackground() { scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255), WIDTH, HEIGHT), -1); }
};

TEST_F(LookTest, DropShadowReachesBeyondEveryEdgeAndFadesWithItsNode)
{
    struct Case {
        Size node;
        Size shadow;
    };
    // The shadow reaches 22 past each edge: 400 + 2 * 22 = 444, placed at -22. An empty node still
    // gets 44 x 44.
    for (const Case& c : {Case {Size(400, 300), Size(444, 344)}, Case {Size::ZERO, Size(44, 44)}}) {
        auto* node = Node::create();
        node->setContentSize(c.node);
        DropShadow* shadow = DropShadow::create(node);
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->getParent(), node);
        EXPECT_EQ(shadow->getLocalZOrder(), 0);
        EXPECT_EQ(shadow->getContentSize(), c.shadow);
        EXPECT_EQ(shadow->getPosition(), Vec2(-22, -22));
        EXPECT_EQ(shadow->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);
        EXPECT_EQ(shadow->getCapInsets(), Rect(40, 40, 44, 44));
        EXPECT_TRUE(node->isCascadeOpacityEnabled());
        // The shadow fades along because create turned on the node's opacity cascade.
        node->setOpacity(0);
        EXPECT_EQ(shadow->getDisplayedOpacity(), 0);
    }

    // Drawn: grey just outside the card, nothing further out, the card itself white.
    addWhiteBackground();
    auto* card = LayerColor::create(Color4B(255, 255, 255, 255), 400, 300);
    card->setPosition(Vec2(300, 200));
    DropShadow::create(card);
    scene->addChild(card);
    Image* frame = render("shadow");
    // The card's lower edge is at y 200 and the shadow ends at 178, so 192 is inside the shadow
    // and 150 well beyond it.
    const Color4B below = pixel(frame, 500, 192);
    EXPECT_LT(below.r, 245);
    EXPECT_EQ(below.r, below.b);
    EXPECT_EQ(pixel(frame, 500, 150).r, 255);
    EXPECT_TRUE(isGrey(pixel(frame, 500, 350), pixel(frame, 500, 350).r));
}

TEST_F(LookTest, DropShadowNeedsItsFrameAndLeavesTheNodeAloneWithout)
{
    // With the sheet's frames gone, create must return nullptr before it touches the node: no
    // child added and no cascade switched on.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(builtSheetPath("ui"));
    auto* node = Node::create();
    {
        ExpectedMissingFrame missing("ui_dropshadow.png");
        EXPECT_EQ(DropShadow::create(node), nullptr);
    }
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_FALSE(node->isCascadeOpacityEnabled());
}

TEST_F(LookTest, GreyProgramIsBuiltOnceAndOutlivesItsSprites)
{
    GLProgram* program = GrayScaleShader::getShaderProgram();
    ASSERT_NE(program, nullptr) << "gray shaders do not build";
    {
        auto* sprite = Sprite::createWithSpriteFrameName("ui_check_icon_l.png");
        sprite->setGLProgram(program);
        sprite->setPosition(Vec2(100, 100));
        sprite->setScale(2);
        scene->addChild(sprite);
        Image* frame = render("gray");
        // The green disc (92, 200, 92) in luminance.
        EXPECT_TRUE(isGrey(pixel(frame, 100, 130), 155)) << "grey expected";
        sprite->removeFromParent();
    }
    AutoreleasePool::getInstance().drain();
    // With the sprite released and the shared states purged, the program has lost its users here;
    // it must still be the same object and alive in GL.
    GLProgramState::purgeSharedStates();
    EXPECT_EQ(GrayScaleShader::getShaderProgram(), program);
    EXPECT_EQ(glIsProgram(program->getProgram()), GL_TRUE);
}

TEST_F(LookTest, CircleUniformsAreInFramebufferPixelsAndClipTheSprite)
{
    // At 1:1 a white square keeps only the circle around (568, 320).
    auto* sprite = Sprite::createWithSpriteFrameName("ui_rect.png");
    sprite->setScale(6);
    sprite->setPosition(Vec2(568, 320));
    GLProgramState* state = CircleClippingShader::getShaderProgram(Vec2(568, 320), 100);
    ASSERT_NE(state, nullptr) << "circle clipping shaders do not build";
    sprite->setGLProgramState(state);
    scene->addChild(sprite);
    Image* frame = render("circle");
    EXPECT_EQ(pixel(frame, 568, 320).r, 255);
    EXPECT_EQ(pixel(frame, 568 + 90, 320).r, 255);
    EXPECT_EQ(pixel(frame, 568 + 110, 320).r, 0);
    // 80 is below the radius on both axes, but the distance is about 113, so this corner tells a
    // circle from a square.
    EXPECT_EQ(pixel(frame, 568 + 80, 320 + 80).r, 0);

    // A 1704 x 960 frame shows the 1136 x 640 design window at 1.5 times.
    director->getOpenGLView()->setFrameSize(1704, 960);
    director->getOpenGLView()->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_WIDTH);
    GLProgramState* scaled = CircleClippingShader::getShaderProgram(Vec2(100, 200), 50);
    // A call gives a state of its own over the shared program, so two sprites can have different
    // circles at once.
    EXPECT_NE(scaled, state);
    EXPECT_EQ(scaled->getGLProgram(), state->getGLProgram());
    auto readUniforms = [&](GLProgramState* s, float* point, float* radius) {
        // Both states write to one program, so apply has to put this state's values there before
        // GL is asked for them.
        s->apply(Mat4());
        const GLuint id = s->getGLProgram()->getProgram();
        glGetUniformfv(id, glGetUniformLocation(id, "circlePoint"), point);
        glGetUniformfv(id, glGetUniformLocation(id, "circleRadius"), radius);
    };
    float point[2] = {0, 0};
    float radius = 0;
    readUniforms(scaled, point, &radius);
    // Design units times 1.5: (100, 200) becomes (150, 300) and the radius 50 becomes 75.
    EXPECT_FLOAT_EQ(point[0], 150.0f);
    EXPECT_FLOAT_EQ(point[1], 300.0f);
    EXPECT_FLOAT_EQ(radius, 75.0f);
    // Changes the existing state in place, so a sprite that uses it needs no new one.
    CircleClippingShader::updateUniformValues(scaled, Vec2(10, 20), 4);
    readUniforms(scaled, point, &radius);
    EXPECT_FLOAT_EQ(point[0], 15.0f);
    EXPECT_FLOAT_EQ(point[1], 30.0f);
    EXPECT_FLOAT_EQ(radius, 6.0f);
}

class CardTest : public LookTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the font and default language must then be registered
        // before a StoryCard makes its number label.
        LookTest::SetUp();
        using zf::core::Language;
        zf::core::LabelUtils::registerFont(Language::ENGLISH, fontPath());
        zf::core::LabelUtils::registerDefaultLanguage(Language::ENGLISH);
    }

    static std::string fontPath()
    {
        return (std::filesystem::path(builtSheetPath("ui")).parent_path().parent_path() / "fonts" / "DejaVuSans.ttf")
            .string();
    }

    template <typename T>
    static T* childOf(Node* parent)
    {
        // Looks at direct children, not deeper, and returns the first match, so with two children
        // of one type the earlier added wins.
        for (Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(CardTest, PlainCardIsWhiteCentredAndShadowed)
{
    Card* card = Card::create(Size(300, 200));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(card->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_TRUE(card->isCascadeOpacityEnabled());
    DropShadow* shadow = childOf<DropShadow>(card);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getContentSize(), Size(344, 244));

    addWhiteBackground();
    // Has the same z order as the white background but is added later, so it covers it and the
    // shadow falls on blue.
    scene->addChild(LayerColor::create(Color4B(40, 90, 160, 255), WIDTH, HEIGHT), -1);
    card->setPosition(Vec2(568, 320));
    scene->addChild(card);
    Image* frame = render("card");
    // The card is white under its shadow's translucent middle; the shadow darkens the blue below.
    const Color4B centre = pixel(frame, 568, 320);
    EXPECT_TRUE(isGrey(centre, centre.r) && centre.r > 150) << "card";
    const Color4B blue = pixel(frame, 100, 100);
    // The card's lower edge is at 320 - 100 = 220, so y 215 is 5 below it, within the shadow's 22.
    const Color4B below = pixel(frame, 568, 320 - 105);
    EXPECT_LT(below.b, blue.b - 10) << "shadow under the card";
}

TEST_F(CardTest, LayoutTableGivesEachTypeItsSizeAndMarks)
{
    // Expected layout of one type. The sizes are fractions of 1136 x 640: a quarter for SMALL,
    // 0.33 for MEDIUM (374.88 x 211.2), half for LARGE, 0.4 for DETAIL and 0.2 for PROFILE.
    struct Row {
        LevelCard::Type type;
        const char* suffix;
        Size size;
        float check;
        Vec2 number;
        float fontSize;
    };
    const Row rows[] = {
        {LevelCard::SMALL, "_s", Size(284, 160), 6, Vec2(12, 7), 28},
        {LevelCard::MEDIUM, "_m", Size(374.88f, 211.2f), 10, Vec2(17, 17), 36},
        {LevelCard::LARGE, "_l", Size(568, 320), 17, Vec2(24, 24), 56},
        {LevelCard::DETAIL, "_d", Size(454.4f, 256), 12, Vec2(19, 19), 40},
        {LevelCard::PROFILE, "_p", Size(227.2f, 128), 12, Vec2(19, 19), 40},
    };
    for (const Row& row : rows) {
        const LevelCard::LayoutParams params = LevelCard::getLayoutParams(row.type);
        EXPECT_EQ(LevelCard::FILE_PREFIX.at(row.type), row.suffix);
        EXPECT_FLOAT_EQ(params.checkMargin.horizontal, row.check);
        EXPECT_FLOAT_EQ(params.numberMargin.vertical, row.number.y);
        EXPECT_FLOAT_EQ(params.numberFontSize, row.fontSize);
        StoryCard* card = StoryCard::create(row.type, 5, true, true);
        ASSERT_NE(card, nullptr);
        EXPECT_NEAR(card->getContentSize().width, row.size.width, 1e-3f) << row.suffix;
        EXPECT_NEAR(card->getContentSize().height, row.size.height, 1e-3f) << row.suffix;
        EXPECT_EQ(card->getType(), row.type);
    }
    // A value that matches none of the types gives a layout of zeros, not an error.
    const LevelCard::LayoutParams outside = LevelCard::getLayoutParams(static_cast<LevelCard::Type>(5));
    EXPECT_EQ(outside.cardScale, 0.0f);
    EXPECT_EQ(outside.numberFontSize, 0.0f);
}

TEST_F(CardTest, ClearedStageShowsTheCheckAndAGreyNumber)
{
    StoryCard* card = StoryCard::create(LevelCard::SMALL, 17, true, true);
    EXPECT_FALSE(card->isLocked());
    auto* check = childOf<Sprite>(card);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->getContentSize(), Size(28, 28));
    // Its top-right corner 6 in from the card's.
    EXPECT_FLOAT_EQ(check->getPosition().x + 14, 284 - 6);
    EXPECT_FLOAT_EQ(check->getPosition().y + 14, 160 - 6);
    auto* number = childOf<Label>(card);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "17");
    EXPECT_EQ(number->getColor(), Color3B(168, 169, 169));
    // The number is the last child, so it is drawn over the other marks.
    EXPECT_EQ(card->getChildren().back(), number);
    const Rect box = number->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 12);
    EXPECT_FLOAT_EQ(box.getMaxY(), 160 - 7);

    card->setPosition(Vec2(568, 320));
    scene->addChild(card);
    Image* frame = render("cleared");
    // 20 in from the card's top-right corner is the centre of the check mark: margin 6 plus half
    // of 28.
    const Color4B mark = pixel(frame, 568 + 142 - 20, 320 + 80 - 20);
    EXPECT_GT(mark.g, mark.r + 40) << "green check mark expected";
}

TEST_F(CardTest, LockedStageIsCoveredWithTheLockAndAWhiteNumber)
{
    // The stage is cleared but not playable, and the lock wins: the check mark is left out.
    StoryCard* card = StoryCard::create(LevelCard::SMALL, 30, true, false);
    EXPECT_TRUE(card->isLocked());
    // Index 1 is right after the shadow, so the cover darkens the card while the lock and number,
    // added later, stay bright.
    auto* cover = dynamic_cast<LayerColor*>(card->getChildren().at(1));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getContentSize(), Size(284, 160));
    EXPECT_EQ(cover->getOpacity(), 128);
    EXPECT_EQ(cover->getColor(), Color3B(0, 0, 0));
    auto* lock = childOf<Sprite>(card);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getContentSize(), Size(40, 40));
    EXPECT_EQ(lock->getPosition(), Vec2(142, 80));
    EXPECT_EQ(card->getChildrenCount(), 4u) << "shadow, cover, lock, number: no check mark";
    EXPECT_EQ(childOf<Label>(card)->getColor(), Color3B(255, 255, 255));

    card->setPosition(Vec2(568, 320));
    scene->addChild(card);
    Image* frame = render("locked");
    // Half-black over the card (and over the shadow's translucent middle).
    const Color4B covered = pixel(frame, 568 - 100, 320 - 50);
    EXPECT_TRUE(isGrey(covered, covered.r) && covered.r >= 60 && covered.r <= 135) << describe(covered);
}
