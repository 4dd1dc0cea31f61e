#pragma once

#include "core/Uncopyable.h"
#include "craft/service/RemoteStageInformation.h"
#include "platform/base/Ref.h"
#include "select/StageIndex.h"
#include "select/StageInformation.h"

// One playable stage as the tables, cards, scenes and menus pass it: a story stage
// (area and stage) or a user-made stage (its web record and its place in a list).
// Never changed after creation.
class StageData : public platform::Ref, private zf::core::Uncopyable {
public:
    enum Type : int {
        USER = 0,
        STORY = 1,
        // What the stage tables test for as an empty slot; never created here.
        EMPTY = 2,
    };
    static constexpr int STAGES_PER_ROW = 12;

    static StageData* create(const stage::remote::Information& remote, const stage::Index& index);
    // The list position split into rows of 12, truncating toward zero.
    static StageData* create(const stage::remote::Information& remote, int position);
    static StageData* create(const stage::Information& story);
    static StageData* create();
    static StageData* create(const stage::Index& index, bool story);

    int getType() const { return _type; }
    const stage::Index& getIndex() const { return _index; }
    const stage::remote::Information& getRemoteInformation() const { return _remote; }
    stage::Information getStageInformation() const { return {_index.area, _index.stage}; }

protected:
    StageData(Type type, const stage::remote::Information& remote, const stage::Index& index)
        : _type(type), _remote(remote), _index(index)
    {
    }

private:
    static StageData* make(Type type, const stage::remote::Information& remote, const stage::Index& index);

    Type _type;
    stage::remote::Information _remote;
    stage::Index _index;
};
