/*
 * Lays out the stages of one story area. getLevelinArea hands buildStage to StageBuilder::build,
 * which uses it to fill the stage for an index. Each layout places its solids, its no-draw areas
 * and the two balls through the builder, partly in fixed coordinates and partly relative to the
 * stage's centre and size.
 */
#include "game/area/Area16.h"

#include "game/area/StageBuilder.h"
#include "game/system/Level.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <array>

using platform::Size;
using platform::Vec2;

namespace {

// Area ids count from 0, so this is one less than the class number; with 12 stages per area, the
// first global stage is 15 * 12 + 1 = 181.
constexpr int AREA_ID = 15;
constexpr float DISC_MASS = 1000.0f;
const platform::Color3B PALE_GREY{168, 169, 169};

void buildStage(StageBuilder& stage, int index)
{
    const Vec2 c = stage.center();
    const Size s = stage.size();
    const float third = s.width / 3.0f;

    switch (index) {
    case 0:
        stage.floor();
        // The star is dynamic, so it can move once the physics runs; the balls start 50 to either
        // side of its centre and 90 above it.
        stage.greyLine(StageBuilder::sixSpokeStar(Vec2(c.x, 160.0f)), PrimitiveFactory::ROUND,
                       StageBuilder::Motion::DYNAMIC);
        stage.balls(Vec2(c.x - 50.0f, 250.0f), Vec2(c.x + 50.0f, 250.0f));
        break;
    case 1:
        stage.box(Size(468.0f, 60.0f), Vec2(234.0f, 30.0f));
        stage.box(Size(368.0f, 120.0f), Vec2(s.width - 184.0f, 60.0f));
        // The area begins at 802 - 334 = 468, exactly where the first box ends (234 + 234), so
        // moving one means moving the other.
        stage.noDrawArea(Size(668.0f, s.height), Vec2(802.0f, c.y));
        stage.balls(Vec2(s.width / 4.0f, 420.0f), Vec2(s.width * 3.0f / 4.0f, 140.0f));
        break;
    case 2: {
        stage.box(Size(668.0f, 60.0f), Vec2(284.0f, 30.0f));
        stage.box(Size(100.0f, 100.0f), Vec2(0.0f, 110.0f));
        // The ball positions are derived from the boxes. The lower box tops out at 220 + 160 = 380
        // and its ball starts at 220 + 180 = 400, in the gap below the upper box, whose bottom is
        // at 460. The other ball starts at 520, 20 above the upper box's top.
        const Vec2 under = stage.box(Size(100.0f, 320.0f), Vec2(c.x, 220.0f))->getPosition();
        const Vec2 over = stage.box(Size(100.0f, 40.0f), Vec2(c.x, 480.0f))->getPosition();
        stage.noDrawArea(Size(618.0f, s.height), Vec2(827.0f, c.y));
        stage.balls(under + Vec2(0.0f, 180.0f), over + Vec2(0.0f, 40.0f));
        break;
    }
    case 3:
        break;
    case 4:
        break;
    case 5: {
        stage.floor();
        // The disc's lowest point is 130 - 70 = 60, the height at which stage 7 also rests its
        // block on the floor.
        platform::Node* disc = stage.circle(70.0f, Vec2(c.x, 130.0f), StageBuilder::STATIC_GREY,
                                            StageBuilder::Motion::DYNAMIC);
        // Replaces the mass the body was created with, so the balls can hardly push the disc.
        disc->getPhysicsBody()->setMass(DISC_MASS);
        disc->setColor(PALE_GREY);
        stage.balls(Vec2(s.width / 4.0f, stage.ballOnFloor()), Vec2(s.width * 3.0f / 4.0f, stage.ballOnFloor()));
        break;
    }
    case 6: {
        const std::array<std::pair<Size, Vec2>, 4> blocks{{{Size(c.x, 60.0f), Vec2(c.x, 350.0f)},
                                                          {Size(518.0f, 60.0f), Vec2(593.0f, 190.0f)},
                                                          {Size(c.x, 60.0f), Vec2(c.x, 30.0f)},
                                                          {Size(60.0f, 380.0f), Vec2(254.0f, 190.0f)}}};
        for (const auto& [size, position] : blocks) {
            stage.box(size, position);
        }
        // Covers heights 0 to 380, which is up to the top edge of the highest block (350 + 30).
        stage.noDrawArea(Size(s.width, 380.0f), Vec2(c.x, 190.0f));
        stage.balls(Vec2(802.0f, 240.0f), Vec2(802.0f, stage.ballOnFloor()));
        break;
    }
    case 7: {
        stage.floor();
        stage.wall(GameObjectFactory::RIGHT);
        platform::Node* block =
            stage.placedBox(Size(third, 300.0f), StageBuilder::BOTTOM_RIGHT, Vec2(s.width, 60.0f));
        // The centre is two thirds plus one sixth of the width, the middle of the right third, so
        // the area covers the block's whole column.
        stage.noDrawArea(Size(third, s.height), Vec2(2.0f * third + s.width / 6.0f, c.y));
        // The second ball starts 20 above the block's top: 60 + 300 + 20 = 380.
        stage.balls(Vec2(200.0f, 200.0f),
                    Vec2(block->getPosition().x, 60.0f + block->getContentSize().height + 20.0f));
        break;
    }
    case 8:
        stage.box(Size(2.0f * third, 40.0f), c);
        stage.noDrawArea(Size(300.0f, c.y), Vec2(c.x, c.y / 2.0f));
        // The two x values add up to the stage width, so the balls mirror each other about the
        // centre.
        stage.balls(Vec2(third - 100.0f, s.height / 3.0f - 50.0f), Vec2(2.0f * third + 100.0f, s.height / 3.0f - 50.0f));
        break;
    case 9: {
        // Four walls around the centre. The right one is shorter: it ends at c.y - 20 while the
        // bottom wall's top is at c.y - 80, which leaves an opening 60 high.
        const std::array<Size, 4> sizes{Size(40.0f, 240.0f), Size(200.0f, 40.0f), Size(40.0f, 140.0f),
                                        Size(200.0f, 40.0f)};
        const std::array<Vec2, 4> positions{Vec2(c.x - 100.0f, c.y), Vec2(c.x, c.y + 100.0f),
                                            Vec2(c.x + 100.0f, c.y + 50.0f), Vec2(c.x, c.y - 100.0f)};
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            stage.box(sizes[i], positions[i]);
        }
        // 166 a side against an inner space of 160, so the area reaches 3 into the walls and
        // leaves no free strip.
        stage.noDrawArea(Size(200.0f - 34.0f, 200.0f - 34.0f), c);
        stage.balls(Vec2(c.x, 540.0f), c);
        break;
    }
    case 10: {
        const Vec2 middle(s.width * 3.0f / 4.0f, s.height * 3.0f / 4.0f);
        // One continuous line that closes at its first point. Each inner spur is traced in and
        // back out, which is why two of the points appear twice.
        stage.greyLine({middle + Vec2(90.0f, 90.0f), middle + Vec2(-90.0f, 90.0f), middle + Vec2(-90.0f, 30.0f),
                        middle + Vec2(30.0f, 30.0f), middle + Vec2(-90.0f, 30.0f), middle + Vec2(-90.0f, -90.0f),
                        middle + Vec2(90.0f, -90.0f), middle + Vec2(90.0f, -30.0f), middle + Vec2(-30.0f, -30.0f),
                        middle + Vec2(90.0f, -30.0f), middle + Vec2(90.0f, 90.0f)},
                       PrimitiveFactory::SQUARE);
        // A slope across the full width, rising from 60 at the left edge to half the stage height
        // at the right.
        stage.polygon({Vec2::ZERO, Vec2(0.0f, 60.0f), Vec2(s.width, c.y), Vec2(s.width, 0.0f)},
                      StageBuilder::STATIC_GREY);
        stage.balls(Vec2(792.0f, 540.0f), Vec2(912.0f, 420.0f));
        break;
    }
    // Takes index 11, and any other index that has no case of its own.
    default:
        stage.box(Size(40.0f, 240.0f), Vec2(318.0f, c.y));
        stage.boxes(Size(500.0f, 40.0f), {Vec2(c.x, 420.0f), Vec2(c.x, 220.0f)});
        stage.noDrawArea(Size(500.0f - 17.0f, 200.0f - 34.0f), Vec2(c.x + 10.0f, c.y));
        stage.balls(Vec2(478.0f, c.y), Vec2(678.0f, c.y));
        break;
    }
}

} // namespace

int Area16::getNumberOfStages()
{
    return StageBuilder::STAGES_PER_AREA;
}

Level* Area16::getLevelinArea(int index)
{
    // The index is passed on unchecked; refusing one outside the area is left to the builder.
    return StageBuilder::build(AREA_ID, index, buildStage);
}
