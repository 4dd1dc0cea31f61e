/*
 * Assembles a pack from one JSON object and answers queries about its stages, entry conditions and
 * rewards. Stages are read before the unlocked list, because that list holds only ids, which are
 * looked up among the stages. The query methods return new lists that point to the pack's own
 * objects. Unmet conditions and due rewards are worked out at each call, so the results follow the
 * player's progress although the pack stays the same.
 */
#include "festival/data/FestivalPackData.h"

#include "core/JsonUtils.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalCondition.h"
#include "festival/data/FestivalDisplayData.h"
#include "festival/data/FestivalPresentData.h"
#include "festival/data/FestivalPresentStageClearCondition.h"
#include "festival/data/FestivalStageData.h"
#include "festival/data/FestivalTerm.h"
#include "festival/data/FestivalUnlockedStagesData.h"

#include <new>

using zf::core::JsonUtils;

namespace {
// Size() may be called only on an array; any other value is treated as an empty list.
rapidjson::SizeType lengthOf(const rapidjson::Value& array)
{
    return JsonUtils::isArray(array) ? array.Size() : 0;
}
} // namespace

FestivalPackData* FestivalPackData::create(const rapidjson::Value& json)
{
    auto* pack = new (std::nothrow) FestivalPackData();
    return platform::autoreleaseIfInitialized(pack, pack != nullptr && pack->init(json));
}

FestivalPackData::~FestivalPackData()
{
    // Gives back the references that init took through assignRetained.
    platform::safeRelease(_displayData);
    platform::safeRelease(_term);
    platform::safeRelease(_unlockedStages);
}

bool FestivalPackData::init(const rapidjson::Value& json)
{
    // Read first, because readStages and readUnlockedStages pass it on to the objects they build.
    _festivalId = JsonUtils::getIntValue(json, "festival_id", 0);
    platform::assignRetained(_displayData, FestivalDisplayData::create(JsonUtils::getObject(json, "display")));
    _conditions = FestivalCondition::createList(JsonUtils::getArray(json, "conditions"));
    platform::assignRetained(_term, FestivalTerm::create(JsonUtils::getObject(json, "term")));
    readStages(JsonUtils::getArray(json, "stages"));
    // Must follow readStages: with _stages still empty no id would be found, and no stage would be
    // unlocked.
    readUnlockedStages(JsonUtils::getArray(json, "unlocked_stages"));
    readPresents(JsonUtils::getArray(json, "presents"));
    // These three are required, so their getters give no null on a pack from create. Stages,
    // conditions and rewards may be empty.
    return _displayData != nullptr && _term != nullptr && _unlockedStages != nullptr;
}

void FestivalPackData::readStages(const rapidjson::Value& array)
{
    for (const rapidjson::Value* stage : JsonUtils::getObjectElements(array, "festivals.stages")) {
        stage::remote::Information record;
        record.stageId = JsonUtils::getStringValue(*stage, "stage_id", "");
        record.structure = JsonUtils::getStringValue(*stage, "structure", "");
        // A skipped element keeps its place: the position counts every element.
        const auto position = static_cast<int>(stage - array.Begin());
        // For an array of an object, a number and an object, the two stages get positions 0 and 2.
        // The subtraction works because each pointer refers to an element inside the array itself.
        if (FestivalStageData* data = FestivalStageData::create(record, position, _festivalId,
                                                                JsonUtils::getIntValue(*stage, "release_time", 0))) {
            _stages.pushBack(data);
        }
    }
}

void FestivalPackData::readUnlockedStages(const rapidjson::Value& array)
{
    platform::Vector<FestivalStageData*> unlocked;
    for (rapidjson::SizeType i = 0; i < lengthOf(array); ++i) {
        // Ids are compared as text, so "03" does not find stage "3". Ids without a stage are
        // dropped, and the order of the unlocked array is kept.
        if (FestivalStageData* stage = getStageData(JsonUtils::getStringValue(array, i, ""))) {
            unlocked.pushBack(stage);
        }
    }
    platform::assignRetained(_unlockedStages, FestivalUnlockedStagesData::create(_festivalId, unlocked));
}

void FestivalPackData::readPresents(const rapidjson::Value& array)
{
    // A reward that cannot be built is left out; the others keep their order.
    for (const rapidjson::Value* element : JsonUtils::getObjectElements(array, "festivals.presents")) {
        if (FestivalPresentData* present = FestivalPresentData::create(*element)) {
            _presents.pushBack(present);
        }
    }
}

platform::Vector<FestivalStageData*> FestivalPackData::getCurrentStages() const
{
    // Uses the pointer unchecked, relying on init to refuse a pack without an unlocked list.
    return _unlockedStages->getStages();
}

FestivalStageData* FestivalPackData::getStageData(const std::string& stageId) const
{
    // When two stages share an id, the later one cannot be reached through this method.
    for (FestivalStageData* stage : _stages) {
        if (stage->getStageId() == stageId) {
            return stage;
        }
    }
    return nullptr;
}

platform::Vector<FestivalCondition*> FestivalPackData::getUnsatisfiedConditions() const
{
    platform::Vector<FestivalCondition*> unmet;
    for (FestivalCondition* condition : _conditions) {
        // An empty result means that nothing stands in the way, also when the pack has no
        // conditions.
        if (!condition->isSatisfied()) {
            unmet.pushBack(condition);
        }
    }
    return unmet;
}

platform::Vector<FestivalPresentData*> FestivalPackData::getReceivablePresents() const
{
    return getReceivablePresents(FestivalManager::getInstance()->getClearedCount());
}

platform::Vector<FestivalPresentData*> FestivalPackData::getReceivablePresents(int clearedCount) const
{
    platform::Vector<FestivalPresentData*> due;
    for (FestivalPresentData* present : _presents) {
        // Equal, not "at least": with rewards at 3, 5 and 10, a count of 5 gives the second alone
        // and a count of 6 gives none. A caller therefore has to ask at the very count that earns
        // the reward. FestivalPresentData::isSatisfied(int) differs, as it stays true beyond the
        // count.
        if (present->getCondition()->getStages() == clearedCount) {
            due.pushBack(present);
        }
    }
    return due;
}
