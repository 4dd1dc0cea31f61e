/*
 * Builds the stages of one story area around large moving blocks: mostly squares or thick slabs
 * made with the builder's lift, which sweep the gap between the balls. StageBuilder::build
 * receives the area id, the index and buildStage, which chooses the layout. Many blocks are sized
 * to slide flush along posts, shelves or walls, so their sizes and paths depend on the
 * neighbouring boxes. Some of these fits hold at any level size and others at a height of 640, so
 * a moved box calls for a new look at the lift beside it.
 */
#include "game/area/stages/Area27.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "game/system/object/Laser.h"
#include "platform/render/Sprite.h"

#include <vector>

using platform::Size;
using platform::Vec2;

namespace {

constexpr int AREA_ID = 26;
// A ball standing on a ledge 40 high placed at the same point.
constexpr float ON_LEDGE = 42.0f;

// Indexes 1 and 2 share a layout, and any index not listed gets the default one.
void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const Size ledge(300.0f, 40.0f);
    const auto ofWidth = [&s](double fraction) { return StageBuilder::share(fraction, s.width); };
    const auto ofHeight = [&s](double fraction) { return StageBuilder::share(fraction, s.height); };
    // Half the level's height, used as a relative run: added to a start it goes up, subtracted it
    // goes down.
    const Vec2 rise(0.0f, c.y);

    switch (index) {
    case 0: {
        const Vec2 blue(240.0f, ofHeight(0.7));
        const Vec2 pink(s.width - 240.0f, ofHeight(0.3));
        stage.box(Size(120.0f, 40.0f), blue);
        stage.box(Size(120.0f, 40.0f), pink);
        const Vec2 start(c.x, ofHeight(0.3));
        stage.lift(Size(200.0f, 200.0f), start, start + rise, 2.0f);
        stage.noDrawArea(Size(c.x, s.height), c);
        stage.balls(blue + Vec2(0.0f, ON_LEDGE), pink + Vec2(0.0f, ON_LEDGE));
        break;
    }
    case 1:
    case 2: {
        // Index 2 brings the ledges closer in height, at 0.4 and 0.6 instead of 0.3 and 0.7, and
        // replaces the one big block with two small ones.
        const bool crossing = index == 2;
        const Vec2 blue(150.0f, ofHeight(crossing ? 0.4 : 0.3));
        const Vec2 pink(s.width - 150.0f, ofHeight(crossing ? 0.6 : 0.7));
        stage.box(ledge, blue);
        stage.box(ledge, pink);
        if (crossing) {
            const Vec2 low(c.x, ofHeight(0.3));
            const Vec2 high(ofWidth(0.65), ofHeight(0.8));
            stage.lift(Size(100.0f, 100.0f), low, low + rise, 1.0f);
            // Goes down while the other goes up. Both cover half the height in the same time
            // between 0.3 and 0.8, so they trade heights and pass each other midway.
            stage.lift(Size(100.0f, 100.0f), high, high - rise, 1.0f);
        } else {
            const Vec2 start(ofWidth(0.57), ofHeight(0.3));
            stage.lift(Size(200.0f, 200.0f), start, start + rise, 2.0f);
        }
        // Starts at 0.4 of the width and reaches a tenth of the width past the right edge, so the
        // whole right side is closed.
        stage.noDrawArea(Size(ofWidth(0.7), s.height), Vec2(ofWidth(0.75), c.y));
        stage.balls(blue + Vec2(0.0f, ON_LEDGE), pink + Vec2(0.0f, ON_LEDGE));
        break;
    }
    case 3: {
        stage.noDrawArea(Size(c.x, s.height), c);
        const Vec2 start(c.x - 200.0f, ofHeight(0.4));
        stage.lift(Size(120.0f, 60.0f), start, start + Vec2(0.0f, ofHeight(0.3)), 1.5f);
        stage.floor();
        // The blue ball starts above the block's path, sharing its x: at 640 high the block's top
        // climbs to about 478 and the ball is at about 512.
        stage.balls(Vec2(start.x, ofHeight(0.8)), Vec2(c.x + 200.0f, 85.0f));
        break;
    }
    case 4: {
        const float third = s.width / 3.0f;
        stage.box(Size(40.0f, 200.0f), Vec2(third, 80.0f));
        stage.box(Size(40.0f, 200.0f), Vec2(2.0f * third, 80.0f));
        // Each outer floor piece is 20 longer than a third so that it ends flush with the inner
        // face of its post, which is 40 wide and centred on the third. The floor between the posts
        // stays open, about 339 wide at a width of 1136.
        stage.box(Size(third + 20.0f, 60.0f), Vec2(s.width / 6.0f + 10.0f, 30.0f));
        stage.box(Size(third + 20.0f, 60.0f), Vec2(s.width * 5.0f / 6.0f - 10.0f, 30.0f));
        const Vec2 start(c.x + 400.0f, ofHeight(0.3));
        stage.lift(Size(120.0f, 60.0f), start, start + Vec2(0.0f, ofHeight(0.3)), 1.5f);
        stage.noDrawArea(Size(c.x, s.height), Vec2(s.width * 3.0f / 4.0f, c.y));
        stage.balls(Vec2(c.x - 400.0f, c.y + 100.0f), Vec2(c.x + 400.0f, ofHeight(0.72)));
        break;
    }
    case 5: {
        // The base reads the height of a bottom wall made for the measure and never added.
        const float base = stage.base();
        stage.polygon({Vec2(c.x - 180.0f, base), c, Vec2(c.x + 180.0f, base)}, StageBuilder::BYTE_GREY);
        // The block starts flush with the left edge and ends flush with the right one. Its
        // underside is 90 above the level's centre, so it clears the triangle's peak, which is at
        // the centre.
        const Vec2 start(100.0f, c.y + 190.0f);
        stage.lift(Size(200.0f, 200.0f), start, start + Vec2(s.width - 200.0f, 0.0f), 2.0f);
        // Begins 75 above the centre, 15 below the block's underside, so at 640 high the block
        // stays inside the area for its whole run.
        stage.noDrawArea(Size(s.width, c.y), Vec2(c.x, ofHeight(0.75) + 75.0f));
        stage.floor();
        stage.balls(Vec2(s.width / 4.0f, s.height / 4.0f), Vec2(s.width * 3.0f / 4.0f, s.height / 4.0f));
        break;
    }
    case 6: {
        const float quarter = s.width / 4.0f;
        stage.box(Size(c.x + 100.0f, 40.0f), Vec2(quarter + 50.0f, c.y + 100.0f));
        stage.box(ledge, Vec2(150.0f, c.y - 100.0f));
        stage.box(Size(c.x, 40.0f), Vec2(s.width - quarter, c.y - 100.0f));
        stage.box(Size(c.x + 100.0f, 60.0f), Vec2(s.width - quarter - 50.0f, 30.0f));
        // As long as the gap between the ledges but 20 right of its middle.
        Laser* laser =
            stage.placedLaser(s.width - 300.0f - c.x, StageBuilder::LEFT_MIDDLE, Vec2(300.0f + 20.0f, c.y - 100.0f));
        // The switch sits 30 above the centre of the left ledge, which is 10 above its top face.
        stage.switchFor({laser}, Vec2(150.0f, c.y - 70.0f));
        // At 640 high the block spans y 70 to 190. That leaves 10 over the floor piece, whose top
        // is at 60, and 10 under the middle ledges, whose undersides are at 200.
        const Vec2 start(ofWidth(0.7), 130.0f);
        stage.lift(Size(120.0f, 120.0f), start, start - Vec2(c.x, 0.0f), 4.0f);
        stage.balls(Vec2(c.x, c.y + 100.0f + ON_LEDGE), Vec2(s.width - 150.0f, 82.0f));
        break;
    }
    case 7: {
        stage.floor();
        const float third = s.width / 3.0f;
        stage.box(Size(2.0f * third, 40.0f), Vec2(2.0f * third, c.y));
        stage.box(Size(40.0f, 140.0f), Vec2(third, c.y - 50.0f));
        stage.box(Size(40.0f, 100.0f), Vec2(c.x, 110.0f));
        // At 640 high side is 140 and the block spans y 160 to 300, filling the space between the
        // top of the short post at 160 and the shelf's underside at 300. Moving either box breaks
        // this fit.
        const float side = c.y - 180.0f;
        const Vec2 start(s.width - side / 2.0f, c.y - 90.0f);
        // The run ends with the block's left face at the middle of the level, whatever the side.
        stage.lift(Size(side, side), start, start - Vec2(c.x - side, 0.0f), 3.0f);
        stage.noDrawArea(Size(c.x + 40.0f, c.y + 50.0f), Vec2(s.width * 3.0f / 4.0f, s.height / 4.0f - 8.0f));
        stage.balls(Vec2(s.width * 5.0f / 6.0f, s.height - 80.0f), Vec2(s.width - 100.0f, 80.0f));
        break;
    }
    case 8: {
        stage.floor();
        const float x = s.width * 2.0f / 3.0f;
        stage.box(Size(80.0f, 400.0f), Vec2(x, s.height));
        // The two boxes form a wall with one opening: the upper one reaches down to the height
        // minus 200 and the lower one up to 350, so at 640 high the gap is 90, from 350 to 440.
        stage.box(Size(80.0f, 700.0f), Vec2(x, 0.0f));
        // The 40 is half the wall's thickness and the 100 half the block's width, so the block
        // slides flush along the wall's right face. It starts with its underside at y 60 and stops
        // with its top at the level's top edge.
        const Vec2 start(x + 40.0f + 100.0f, 100.0f + 60.0f);
        stage.lift(Size(200.0f, 200.0f), start, start + Vec2(0.0f, s.height - 200.0f - 60.0f), 3.0f);
        stage.noDrawArea(Size(s.width / 3.0f + 80.0f, s.height), Vec2(s.width * 5.0f / 6.0f, c.y));
        stage.balls(Vec2(s.width / 6.0f, 200.0f), Vec2(s.width * 5.0f / 6.0f + 150.0f, 80.0f));
        break;
    }
    case 9: {
        stage.floor();
        const Vec2 cross(c.x, c.y - 80.0f);
        const float arm = s.height - 120.0f;
        stage.box(Size(60.0f, arm), cross);
        stage.box(Size(arm, 60.0f), cross);
        // The block's underside is at the height minus 140. The upright of the cross ends there,
        // and the no-draw area starts there, so the block glides over the cross inside the closed
        // strip at any level height.
        const Vec2 start(100.0f, s.height - 60.0f - 20.0f);
        stage.lift(Size(200.0f, 120.0f), start, start + Vec2(s.width - 200.0f, 0.0f), 3.0f);
        stage.noDrawArea(Size(s.width, 160.0f), Vec2(c.x, s.height - 60.0f));
        stage.balls(Vec2(c.x - 100.0f, c.y + 50.0f), Vec2(c.x + 100.0f, c.y + 50.0f));
        break;
    }
    case 10: {
        const float low = s.height / 3.0f;
        const float high = s.height * 2.0f / 3.0f;
        stage.rotatingFloor(Size(c.x, 40.0f), Vec2(c.x, low), 1e8f);
        // The ledge stops 50 short of the rotating floor, which begins at a quarter of the width.
        stage.placedBox(Size(s.width / 4.0f - 50.0f, 40.0f), StageBuilder::LEFT_MIDDLE, Vec2(0.0f, low));
        stage.placedBox(Size(s.width / 8.0f, 40.0f), StageBuilder::RIGHT_MIDDLE, Vec2(s.width, high));
        stage.noDrawArea(Size(40.0f, s.height), c);
        stage.noDrawArea(Size(s.width / 4.0f, s.height), Vec2(s.width * 7.0f / 8.0f, c.y));
        const float side = s.width / 8.0f;
        // The block is an eighth of the width and fills the column between the rotating floor's
        // right end at 3/4 and the shelf's left end at 7/8. It starts standing on the bottom edge
        // and ends wholly above the top one.
        const Vec2 start(s.width * 3.0f / 4.0f + side / 2.0f, side / 2.0f);
        stage.lift(Size(side, side), start, start + Vec2(0.0f, s.height), 3.0f);
        stage.balls(Vec2(150.0f, low + 40.0f), Vec2(s.width - 80.0f, high + 40.0f));
        break;
    }
    default: {
        const float fifth = s.width / 5.0f;
        const Vec2 blue(s.width / 10.0f, c.y + 20.0f);
        const Vec2 pink(s.width * 9.0f / 10.0f, c.y + 20.0f);
        stage.box(Size(fifth, 40.0f), blue);
        stage.box(Size(fifth, 40.0f), pink);
        stage.noDrawArea(Size(fifth, s.height), c);
        // The block is as wide as the no-draw column and shares its centre line. It starts half
        // below the bottom edge and ends half above the top one.
        stage.lift(Size(fifth, fifth), Vec2(c.x, 0.0f), Vec2(c.x, s.height), 2.0f);
        stage.balls(blue + Vec2(0.0f, 40.0f), pink + Vec2(-fifth, 40.0f));
        break;
    }
    }
}

} // namespace

int Area27::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area27::getLevelinArea(int index)
{
    return StageBuilder::build(AREA_ID, index, buildStage);
}

platform::Node* Area27::setObject(platform::Node* node, const Vec2& position)
{
    return StageBuilder::setObject(node, position, StageBuilder::STATIC_BYTES);
}
