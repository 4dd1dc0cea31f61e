/*
 * Keeps the player's save record in memory and packs progress into bit words. Stage progress has
 * one 32-bit word per area, area progress holds 30 areas in a word, and festival progress has one
 * 64-bit word per festival, with ids counted from 1. The methods that record progress copy the
 * words, grow them with zeros as needed, set a bit and store them back; the queries take a missing
 * word as not cleared or not playable.
 */
#include "player/data/UserData.h"

#include "player/coin/DecimalText.h"

#include <limits>
#include <new>
#include <optional>

namespace {

// The bit of a festival stage id "1" to "64".
std::optional<unsigned> festivalBit(const std::string& stageId)
{
    // Stage "1" is bit 0 and "64" is bit 63; trailing text is ignored, so "12abc" counts as 12.
    const auto number = DecimalText::readInt32(stageId);
    if (!number || *number < 1 || *number > 64) {
        return std::nullopt;
    }
    return static_cast<unsigned>(*number - 1);
}

bool isStageBit(int stage)
{
    // Keeps the shifts inside a 32-bit word, as shifting by a negative number or by 32 and more is
    // undefined.
    return stage >= 0 && stage <= 31;
}

} // namespace

UserData* UserData::create()
{
    auto* record = new (std::nothrow) UserData();
    return platform::autoreleaseIfInitialized(record, record != nullptr);
}

UserData* UserData::create(const std::string& id, const std::string& name, const std::string& countryCode, int coin,
                           int penIndex, int stageCreationLimit, int publishingStageCount, const Words& areaProgress,
                           const Words& stageProgress, const Presents& presents, const Words& unlockedObjects,
                           const Words64& festivalProgress)
{
    UserData* record = create();
    if (record != nullptr) {
        record->_id = id;
        record->_name = name;
        record->_countryCode = countryCode;
        // Goes through the setter so that a negative balance becomes 0.
        record->setCoin(coin);
        record->_penIndex = penIndex;
        record->_stageCreationLimit = stageCreationLimit;
        record->_publishingStageCount = publishingStageCount;
        record->_areaProgress = areaProgress;
        record->_stageProgress = stageProgress;
        record->_presents = presents;
        record->_unlockedObjects = unlockedObjects;
        record->_festivalProgress = festivalProgress;
    }
    return record;
}

void UserData::addCoin(int amount)
{
    if (amount <= 0) {
        return;
    }
    // This cannot overflow because the balance is never negative. At 2147483640 the room is 7, so
    // adding 10 gives 2147483647.
    const int room = std::numeric_limits<int>::max() - _coin;
    _coin = amount > room ? std::numeric_limits<int>::max() : _coin + amount;
}

bool UserData::useCoin(int amount)
{
    // An amount of 0 succeeds and changes nothing.
    if (amount < 0 || _coin < amount) {
        return false;
    }
    _coin -= amount;
    return true;
}

void UserData::setLevelCleared(const stage::Information& stage)
{
    if (stage.area < 0 || !isStageBit(stage.stage)) {
        return;
    }
    Words words = getStageProgress();
    if (words.size() < static_cast<std::size_t>(stage.area) + 1) {
        words.resize(static_cast<std::size_t>(stage.area) + 1, 0);
    }
    // Area 2, stage 5 sets bit 5 of the third word.
    words[static_cast<std::size_t>(stage.area)] |= 1u << static_cast<unsigned>(stage.stage);
    setStageProgress(words);
}

bool UserData::isLevelCleared(const stage::Information& stage) const
{
    if (stage.area < 0 || !isStageBit(stage.stage) ||
        _stageProgress.size() < static_cast<std::size_t>(stage.area) + 1) {
        return false;
    }
    return (_stageProgress[static_cast<std::size_t>(stage.area)] >> static_cast<unsigned>(stage.stage) & 1u) != 0;
}

void UserData::setPlayable(stage::Area area)
{
    if (area < 0) {
        return;
    }
    // Area 42 is bit 12 of word 1, as 42 / 30 = 1 and 42 % 30 = 12.
    const auto word = static_cast<std::size_t>(area / AREAS_PER_WORD);
    Words words = getAreaProgress();
    if (words.size() < word + 1) {
        words.resize(word + 1, 0);
    }
    words[word] |= 1u << static_cast<unsigned>(area % AREAS_PER_WORD);
    setAreaProgress(words);
}

bool UserData::isPlayable(stage::Area area) const
{
    const auto word = static_cast<std::size_t>(area / AREAS_PER_WORD);
    // The negative check comes first, as word means nothing for a negative area.
    if (area < 0 || area > LAST_AREA || _areaProgress.size() < word + 1) {
        return false;
    }
    return (_areaProgress[word] >> static_cast<unsigned>(area % AREAS_PER_WORD) & 1u) != 0;
}

int UserData::getClearedLevelCount(stage::Area area) const
{
    int count = 0;
    // Counts bits 0 to 11 only, though setLevelCleared accepts stages up to 31.
    for (int stage = 0; stage < STAGES_PER_AREA; ++stage) {
        count += isLevelCleared(stage::Information(area, stage)) ? 1 : 0;
    }
    return count;
}

int UserData::getLatestArea() const
{
    int latest = 0;
    // Stops at the first gap: with areas 0, 1 and 3 playable the result is 1. It is also 0 when
    // area 0 itself is not playable.
    for (int area = 0; area <= LAST_AREA && isPlayable(area); ++area) {
        latest = area;
    }
    return latest;
}

void UserData::addPresent(PresentData* present)
{
    if (present != nullptr) {
        _presents.pushBack(present);
    }
}

void UserData::setFestivalCleared(int festivalId, const std::string& stageId)
{
    if (festivalId < 1) {
        return;
    }
    Words64 words = getFestivalProgress();
    if (words.size() < static_cast<std::size_t>(festivalId)) {
        words.resize(static_cast<std::size_t>(festivalId), 0);
    }
    // An unusable stage id sets no bit, yet the list, already grown to this festival, is still
    // stored.
    if (const auto bit = festivalBit(stageId)) {
        // The one must be 64 bits wide because the shift can reach 63. Festival 3, stage "10" sets
        // bit 9 of words[2].
        words[static_cast<std::size_t>(festivalId) - 1] |= std::uint64_t {1} << *bit;
    }
    setFestivalProgress(words);
}

bool UserData::isFestivalCleared(int festivalId, const std::string& stageId) const
{
    const auto bit = festivalBit(stageId);
    // The size test guards the index below: festival 3 needs at least three words.
    if (festivalId < 1 || !bit || _festivalProgress.size() < static_cast<std::size_t>(festivalId)) {
        return false;
    }
    return (_festivalProgress[static_cast<std::size_t>(festivalId) - 1] >> *bit & 1u) != 0;
}
