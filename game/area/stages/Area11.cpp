/*
 * Lays out the stages of one area, one switch branch per stage index. getLevelinArea passes
 * buildStage to StageBuilder::build, and buildStage then works only through the builder it is
 * given: it places boxes, lasers with their switches, no-draw areas, walls or a floor, and the two
 * balls. Positions are absolute or derived from the builder's centre and size, with y growing
 * upwards. Objects that depend on another one, such as a switch on its laser, are made after it.
 */
#include "game/area/stages/Area11.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "game/system/object/CantTouchArea.h"
#include "game/system/object/Laser.h"
#include "game/system/object/Switch.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Sprite.h"

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 10;
// Ledges and beams share this height so that they lie in one line. The switches use their own
// literal 250, 10 above a ledge's top at 240, and do not follow a change here.
constexpr float LASER_Y = 220.0f;
constexpr std::uint8_t HALF_SEEN_BAND = 120;

// A cup open at the top around the centre: left side, bottom, right side.
void cup(StageBuilder& stage, const Vec2& centre, float width, float height)
{
    // Boxes are placed by their centre. Raising the sides by 20, half the bottom's thickness,
    // stands them on the bottom's upper face, so the cup reaches 20 above centre.y + height / 2.
    const Size side(40.0f, height);
    stage.box(side, Vec2(centre.x - width / 2.0f + 20.0f, centre.y + 20.0f));
    stage.box(Size(width, 40.0f), Vec2(centre.x, centre.y - height / 2.0f));
    stage.box(side, Vec2(centre.x + width / 2.0f - 20.0f, centre.y + 20.0f));
}

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;

    switch (index) {
    case 0: {
        stage.box(Size(668.0f, 40.0f), Vec2(334.0f, 420.0f));
        stage.box(Size(300.0f, 40.0f), Vec2(150.0f, LASER_Y));
        stage.box(Size(c.x, 40.0f), Vec2(c.x + c.x / 2.0f, LASER_Y));
        stage.box(Size(668.0f, 60.0f), Vec2(s.width - 334.0f, 30.0f));
        // The length is the gap between the two ledges: on a stage 1136 wide, 1136 - 300 - 568 =
        // 268. The switch may come back null, hence the test before its body is used.
        Laser* laser =
            stage.placedLaser(s.width - 300.0f - c.x, StageBuilder::LEFT_MIDDLE, Vec2(300.0f + 20.0f, LASER_Y));
        if (Switch* button = stage.switchFor({laser}, Vec2(150.0f, 250.0f))) {
            button->getPhysicsBody()->setRotationEnable(true);
        }
        stage.balls(Vec2(c.x, 462.0f), Vec2(c.x, 82.0f));
        stage.allWalls();
        break;
    }
    case 1: {
        Laser* laser = stage.placedLaser(s.width - c.x / 2.0f, StageBuilder::RIGHT_MIDDLE, Vec2(s.width, LASER_Y));
        stage.boxes(Size(284.0f, 40.0f),
                    {Vec2(142.0f, 420.0f), Vec2(142.0f, LASER_Y), Vec2(c.x, 20.0f), Vec2(s.width - 142.0f, 20.0f)});
        stage.switchFor({laser}, Vec2(142.0f, 250.0f));
        stage.floor();
        stage.noDrawArea(Size(200.0f, s.height), c);
        stage.balls(Vec2(268.0f, 460.0f), Vec2(868.0f, 460.0f));
        break;
    }
    case 2: {
        const Size ledge(c.x / 2.0f - 50.0f, 40.0f);
        stage.boxes(
            ledge,
            {Vec2(ledge.width / 2.0f, LASER_Y), Vec2(c.x, LASER_Y), Vec2(s.width - ledge.width / 2.0f, LASER_Y)});
        stage.boxes(Size(284.0f, 60.0f), {Vec2(142.0f, 30.0f), Vec2(c.x, 30.0f), Vec2(s.width - 142.0f, 30.0f)});
        // With a width of 1136 the ledges are 234 wide and this gives (1136 - 852 + 100) / 2 + 20
        // = 212 for each beam. One switch serves both lasers.
        const float length = (s.width - 852.0f + 100.0f) / 2.0f + 20.0f;
        Laser* first = stage.placedLaser(length, StageBuilder::LEFT_MIDDLE, Vec2(ledge.width, LASER_Y));
        Laser* second = stage.placedLaser(length, StageBuilder::RIGHT_MIDDLE, Vec2(s.width - ledge.width, LASER_Y));
        stage.switchFor({first, second}, c + Vec2(0.0f, -70.0f));
        stage.balls(Vec2(s.width / 10.0f, 260.0f), Vec2(s.width * 9.0f / 10.0f, 260.0f));
        break;
    }
    case 3: {
        const float barY = s.height / 3.0f;
        stage.noDrawAreaAbove(stage.box(Size(c.x, 40.0f), Vec2(c.x, barY)), 100.0f);
        stage.balls(Vec2(c.x / 2.0f - 100.0f, barY + 100.0f), Vec2(c.x, barY + 40.0f));
        break;
    }
    case 4: {
        const float band = third - 100.0f;
        stage.noDrawArea(Size(band, s.height), c);
        stage.box(Size(third + 100.0f, 40.0f), Vec2(c.x, s.height * 2.0f / 3.0f));
        const float lowY = s.height / 3.0f;
        stage.box(Size(band, 40.0f), Vec2(c.x, lowY));
        stage.balls(Vec2(c.x - 100.0f, lowY + 30.0f), Vec2(c.x + 100.0f, lowY + 30.0f));
        break;
    }
    case 5: {
        stage.balls(Vec2(150.0f, c.y + 60.0f), Vec2(s.width - 150.0f, c.y + 60.0f));
        // With a width of 1100 the band is 300 wide, reaching 150 from the centre, and the ledges
        // cover 300 to 500 from it, so a gap of 150 stays open on each side.
        const float band = (s.width - 200.0f) / 3.0f;
        StageBuilder::with(stage.noDrawArea(Size(band, s.height), c)).opacity(HALF_SEEN_BAND);
        const float ledgeY = s.height * 0.45f;
        stage.boxes(Size(200.0f, 40.0f), {Vec2(c.x - (band + 100.0f), ledgeY), Vec2(c.x + (band + 100.0f), ledgeY)});
        break;
    }
    case 6:
    case 7:
        stage.balls(Vec2(s.width / 6.0f, 200.0f),
                    Vec2(s.width * 5.0f / 6.0f, index == 6 ? 200.0f : stage.ballOnFloor()));
        stage.floor();
        if (index == 6) {
            stage.boxes(Size(80.0f, 500.0f), {Vec2(third, 0.0f), Vec2(third + third, 0.0f)});
        } else {
            // Both boxes are centred on a stage edge, so only half of each is inside. At a height
            // of 640 the upper one ends at 440 and the lower one at 350, leaving a 90 high gap.
            stage.box(Size(80.0f, 400.0f), Vec2(s.width * 2.0f / 3.0f, s.height));
            stage.box(Size(80.0f, 700.0f), Vec2(s.width * 2.0f / 3.0f, 0.0f));
        }
        break;
    case 8:
        stage.boxes(Size(300.0f, 40.0f), {Vec2(c.x, 20.0f), Vec2(c.x, 340.0f)});
        // The column spans y 20 to 340 and ends flush with the bars' left ends at c.x - 150, which
        // makes a bracket open to the right.
        stage.box(Size(40.0f, 320.0f), Vec2(c.x - 130.0f, 180.0f));
        stage.balls(c + Vec2(0.0f, 160.0f), c + Vec2(0.0f, -40.0f));
        break;
    case 9: {
        const float width = s.width / 4.0f + 50.0f;
        const float height = s.height / 5.0f;
        stage.balls(Vec2(s.width / 4.0f, c.y + 40.0f), Vec2(s.width * 3.0f / 4.0f, c.y + 40.0f));
        cup(stage, Vec2(s.width / 4.0f, c.y), width, height);
        cup(stage, Vec2(s.width * 3.0f / 4.0f, c.y), width, height);
        break;
    }
    case 10:
        stage.balls(Vec2(third, s.height / 4.0f), Vec2(c.x + 50.0f, s.height * 0.7f));
        stage.wallSet(GameObjectFactory::LEFT_WALL | GameObjectFactory::RIGHT_WALL | GameObjectFactory::BOTTOM_WALL);
        stage.box(Size(284.0f, 40.0f), Vec2(c.x, s.height * 0.83f));
        stage.box(Size(40.0f, 160.0f), Vec2(s.width * 0.6f + 8.0f, s.height * 0.66f + 10.0f));
        stage.box(Size(100.0f, 40.0f), Vec2(s.width * 0.55f, s.height * 0.57f + 8.0f));
        stage.noDrawArea(Size(284.0f, c.y / 2.0f + 42.0f), Vec2(c.x, s.height * 0.7f + 4.0f));
        break;
    default: {
        stage.balls(Vec2(c.x - 100.0f, c.y + 50.0f), Vec2(c.x + 100.0f, c.y + 50.0f));
        stage.floor();
        // At a height of 640 the upright is 400 tall, from y 40 to 440, and the crossbar 520 wide
        // with its top at 270. The balls start above it, on either side of the upright.
        const Vec2 cross(c.x, c.y - 80.0f);
        stage.box(Size(60.0f, s.height - 240.0f), cross);
        stage.box(Size(s.height - 120.0f, 60.0f), cross);
        break;
    }
    }
}

} // namespace

int Area11::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area11::getLevelinArea(int index)
{
    // buildStage does not reject an index: its default branch draws the last stage for 11 and for
    // anything else, so the range has to be checked before it runs.
    return StageBuilder::build(AREA_ID, index, buildStage);
}
