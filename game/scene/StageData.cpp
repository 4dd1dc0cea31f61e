/*
 * Builds stage records through one private factory, make, which returns an autoreleased object or
 * null when memory runs out, so a caller that keeps one must retain it.
 */
#include "game/scene/StageData.h"

#include <new>

StageData* StageData::make(Type type, const stage::remote::Information& remote, const stage::Index& index)
{
    auto* data = new (std::nothrow) StageData(type, remote, index);
    if (data != nullptr) {
        data->autorelease();
    }
    return data;
}

StageData* StageData::create(const stage::remote::Information& remote, const stage::Index& index)
{
    return make(USER, remote, index);
}

StageData* StageData::create(const stage::remote::Information& remote, int position)
{
    // With 12 to a row, position 30 becomes row 2, place 6.
    return make(USER, remote, stage::Index(position / STAGES_PER_ROW, position % STAGES_PER_ROW));
}

StageData* StageData::create(const stage::Information& story)
{
    // The web record stays empty for a story stage.
    return make(STORY, {}, stage::Index(story.area, story.stage));
}

StageData* StageData::create()
{
    return make(USER, {}, stage::Index(0, 0));
}

StageData* StageData::create(const stage::Index& index, bool story)
{
    return make(story ? STORY : USER, {}, index);
}
