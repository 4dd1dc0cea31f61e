/*
 * Keeps the player's record in memory and turns it into the enciphered JSON of the save slot and
 * back. Setters here call prepareTransaction, which hashes the state before the first change;
 * saveUserData compares that hash with the present one and writes only on a difference. Restoring
 * deciphers the slot, parses it under a nesting limit and reads it field by field, with a fallback
 * for what is missing or malformed. A new setter for saved state has to open the transaction
 * before its change, or saveUserData may not notice it.
 */
#include "player/data/UserDataManager.h"

#include "app/common/CipherKeys.h"
#include "core/DeviceUtils.h"
#include "core/bridge/GameDataManager.h"
#include "game/area/LevelManager.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/FileUtils.h"
#include "player/coin/DecimalText.h"
#include "player/present/PresentManager.h"

#include <cmath>
#include <exception>
#include <limits>
#include <optional>

namespace {

constexpr int SAVE_SYNC_FREQUENCY = 5;
constexpr int BEGINNER_CLEARED_STAGES = 12;
constexpr int CATEGORIES_PER_WORD = 30;
constexpr std::uint32_t BROKEN_FIRST_AREA_WORD = 0x2000000;
constexpr std::uint32_t REPAIRED_FIRST_AREA_WORD = 0x1FFFFFF;
constexpr std::size_t DEFAULT_PROGRESS_WORDS = 10;

using Words = UserDataManager::Words;

const std::string& key(UserDataManager::Key number)
{
    return UserDataManager::KEYS.at(number);
}

// A JSON number truncated toward zero and held to the target's range.
template <typename T>
T clampedNumber(double number)
{
    const double truncated = std::trunc(number);
    // Written as a negated comparison so that NaN, which compares false with everything, also ends
    // at the minimum instead of reaching the cast. For an unsigned target, -3.7 truncates to -3
    // and gives 0.
    if (!(truncated >= static_cast<double>(std::numeric_limits<T>::min()))) {
        return std::numeric_limits<T>::min();
    }
    // The >= matters for 64-bit targets: their maximum, 2^64 - 1, becomes 2^64 as a double, and
    // casting that back would be undefined behaviour.
    if (truncated >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(truncated);
}

// Far deeper than the slot's own structure, and shallow enough for the recursive parser.
constexpr int MAX_SLOT_NESTING = 64;

// Counts open brackets in one pass without recursion, skipping those inside strings; a backslash
// makes the next character literal, so an escaped quote does not end the string. With limit 2,
// "[[[" returns true at the third bracket, while "[[]]" reaches depth 2 and passes.
bool nestsDeeperThan(const std::string& json, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : json) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The slot's JSON object; nothing when the text is no JSON object, nests too deeply, or holds
// a number out of the double range (the parser throws for those).
std::optional<picojson::object> parseSlotObject(const std::string& json)
{
    // Has to run before the parser: the catch below handles exceptions, but cannot recover from a
    // stack exhausted by recursion.
    if (nestsDeeperThan(json, MAX_SLOT_NESTING)) {
        return std::nullopt;
    }
    picojson::value parsed;
    try {
        if (!picojson::parse(parsed, json).empty() || !parsed.is<picojson::object>()) {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return std::move(parsed.get<picojson::object>());
}

// The members of the stored document, looked up by key; a missing member is null.
class Document {
public:
    // Keeps a reference only, so the object must outlive the Document.
    explicit Document(const picojson::object& object) : _object(object) {}

    const picojson::value* find(UserDataManager::Key number) const
    {
        const auto it = _object.find(key(number));
        return it != _object.end() ? &it->second : nullptr;
    }

    std::optional<std::string> text(UserDataManager::Key number) const
    {
        const picojson::value* value = find(number);
        if (value == nullptr || !value->is<std::string>()) {
            return std::nullopt;
        }
        return value->get<std::string>();
    }

    // A decimal string, or with `numbersAllowed` also a JSON number.
    std::optional<std::int32_t> int32(UserDataManager::Key number, bool numbersAllowed) const
    {
        const picojson::value* value = find(number);
        if (value != nullptr && numbersAllowed && value->is<double>()) {
            return clampedNumber<std::int32_t>(value->get<double>());
        }
        const auto decimal = text(number);
        return decimal ? DecimalText::readInt32(*decimal) : std::nullopt;
    }

    // An array whose every element reads; nothing when any element does not.
    template <typename T>
    std::optional<std::vector<T>> words(UserDataManager::Key number, bool numbersAllowed,
                                        std::optional<T> (*readText)(const std::string&)) const
    {
        const picojson::value* value = find(number);
        if (value == nullptr || !value->is<picojson::array>()) {
            return std::nullopt;
        }
        std::vector<T> result;
        for (const picojson::value& element : value->get<picojson::array>()) {
            std::optional<T> word;
            if (element.is<std::string>()) {
                word = readText(element.get<std::string>());
            } else if (numbersAllowed && element.is<double>()) {
                word = clampedNumber<T>(element.get<double>());
            }
            // One unreadable element discards the whole list, because dropping it would shift the
            // words after it: ["1", "x", "4"] yields nothing, not {1, 4}. An empty array does
            // read, and gives an empty list.
            if (!word) {
                return std::nullopt;
            }
            result.push_back(*word);
        }
        return result;
    }

private:
    const picojson::object& _object;
};

// Strings keep every digit: picojson holds numbers as double, exact for all whole numbers only up
// to 2^53, while festival words have 64 bits.
template <typename T>
picojson::value decimalArray(const std::vector<T>& words)
{
    picojson::array array;
    array.reserve(words.size());
    for (const T word : words) {
        array.emplace_back(std::to_string(word));
    }
    return picojson::value(std::move(array));
}

// The category's word and bit; nothing for a category below 1.
std::optional<std::pair<std::size_t, unsigned>> categoryBit(int category)
{
    if (category < 1) {
        return std::nullopt;
    }
    // Categories count from 1, hence the - 1: category 30 is word 0, bit 29, and category 31 is
    // word 1, bit 0.
    return std::make_pair(static_cast<std::size_t>((category - 1) / CATEGORIES_PER_WORD),
                          static_cast<unsigned>((category - 1) % CATEGORIES_PER_WORD));
}

void setCategoryBit(Words& words, int category)
{
    if (const auto bit = categoryBit(category)) {
        // Grows with zero words, so bits already set survive: category 91 needs word 3 and turns a
        // three-word list into four.
        if (words.size() < bit->first + 1) {
            words.resize(bit->first + 1, 0);
        }
        words[bit->first] |= 1u << bit->second;
    }
}

bool hasCategoryBit(const Words& words, int category)
{
    const auto bit = categoryBit(category);
    // A word past the end counts as an unset bit, so short lists are valid. The shift binds
    // tighter than &, so the bit reaches position 0 before masking.
    return bit && words.size() >= bit->first + 1 && (words[bit->first] >> bit->second & 1u) != 0;
}

} // namespace

// These strings are the member names in stored saves. Changing one makes existing saves look as if
// that field were missing, and toData then uses its fallback.
const std::map<UserDataManager::Key, std::string> UserDataManager::KEYS = {
    {ID, "id"},
    {NAME, "name"},
    {COUNTRY_CODE, "country_code"},
    {COIN, "coin"},
    {PEN_INDEX, "pen_index"},
    {AREA, "area"},
    {PROGRESS, "progress"},
    {OWNED, "owned"},
    {AVAILABLE, "available"},
    {PRESENTS, "presents"},
    {STAGE_CREATION_LIMIT, "stage_creation_limit"},
    {PUBLISHING_STAGE_COUNT, "publishing_stage_count"},
    {UNLOCKED_OBJECTS, "unlocked_objects"},
    {FESTIVAL_PROGRESS, "festival_progress"},
};

const std::string UserDataManager::saveKey = "user_data_key";

UserDataManager* UserDataManager::getInstance()
{
    static UserDataManager instance;
    return &instance;
}

UserDataManager::UserDataManager()
{
    platform::assignRetained(_cipher, cipher::create(cipher::Type::USER_DATA));
    // Until the first restore the game works on a new player's record.
    platform::assignRetained(_record, UserData::create());
    zf::core::GameDataManager::getInstance()->setSaveSyncFrequency(SAVE_SYNC_FREQUENCY);
}

UserDataManager::~UserDataManager()
{
    platform::safeRelease(_cipher);
    platform::safeRelease(_record);
    platform::safeRelease(_picture);
}

// The exact text written to the slot. Hashing this form makes the comparison in saveUserData cover
// the record and both pen lists.
std::string UserDataManager::storedForm() const
{
    return _cipher->encrypt(toJson(_record));
}

std::string UserDataManager::hashOf(const std::string& storedForm)
{
    return std::to_string(std::hash<std::string> {}(storedForm));
}

std::string UserDataManager::getHash()
{
    return hashOf(storedForm());
}

void UserDataManager::prepareTransaction()
{
    // An empty string means no transaction is open. Only the first change after a save or restore
    // takes the hash; a later one must not replace it, or the earlier changes would look already
    // saved.
    if (_pendingHash.empty()) {
        _pendingHash = getHash();
    }
}

void UserDataManager::saveUserData()
{
    if (_pendingHash.empty()) {
        return;
    }
    const std::string stored = storedForm();
    if (hashOf(stored) != _pendingHash) {
        // The last argument is false up to 11 cleared stages and true from 12 on.
        zf::core::GameDataManager::getInstance()->saveData(saveKey, stored, !isBeginner());
    }
    // Cleared even when nothing was written, so the next change starts from the present state.
    _pendingHash.clear();
}

void UserDataManager::restoreUserData()
{
    const std::string slot = zf::core::GameDataManager::getInstance()->loadData(saveKey);
    const std::string json = _cipher->decrypt(slot);
    // An empty slot is no damaged save and gets no backup. Otherwise the raw text is kept first,
    // because toData falls back to a new record and a later save can overwrite the slot.
    if (!slot.empty() && !parseSlotObject(json)) {
        keepUnreadableSlot(slot);
    }
    platform::assignRetained(_record, toData(json));
    // The restored state is what the next transaction starts from.
    _pendingHash.clear();
}

void UserDataManager::keepUnreadableSlot(const std::string& slot) const
{
    platform::FileUtils* files = platform::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + BACKUP_PREFIX + "-" + hashOf(slot) + ".bak";
    if (!files->isFileExist(path)) {
        files->writeStringToFile(slot, path);
    }
}

void UserDataManager::syncUserData(const std::function<void(bool)>& callback)
{
    // The callback is copied into the lambda, so it stays usable if the result arrives after this
    // function has returned. Calling an empty std::function would throw, hence the test.
    zf::core::GameDataManager::getInstance()->sync(saveKey, [callback](bool flag) {
        if (callback) {
            callback(flag);
        }
    });
}

bool UserDataManager::isBeginner() const
{
    return LevelManager::getInstance()->countClearedStage() < BEGINNER_CLEARED_STAGES;
}

// Takes the pen lists from this manager, not from the passed record. picojson's object is a sorted
// map, so equal data serializes to equal text whatever order the members are set in, which the
// hash comparison depends on.
std::string UserDataManager::toJson(const UserData* record) const
{
    picojson::object object;
    object[key(ID)] = picojson::value(record->getId());
    object[key(NAME)] = picojson::value(record->getName());
    object[key(COUNTRY_CODE)] = picojson::value(record->getCountryCode());
    object[key(STAGE_CREATION_LIMIT)] = picojson::value(std::to_string(record->getStageCreationLimit()));
    object[key(PUBLISHING_STAGE_COUNT)] = picojson::value(std::to_string(record->getPublishingStageCount()));
    object[key(COIN)] = picojson::value(std::to_string(record->getCoin()));
    object[key(PEN_INDEX)] = picojson::value(std::to_string(record->getPenIndex()));
    object[key(AREA)] = decimalArray(record->getAreaProgress());
    object[key(PROGRESS)] = decimalArray(record->getStageProgress());
    object[key(OWNED)] = decimalArray(_penPossession);
    object[key(AVAILABLE)] = decimalArray(_penAvailable);
    object[key(UNLOCKED_OBJECTS)] = decimalArray(record->getUnlockedObjects());
    picojson::array presents;
    for (const PresentData* present : record->getPresents()) {
        presents.emplace_back(present->toJson());
    }
    object[key(PRESENTS)] = picojson::value(std::move(presents));
    object[key(FESTIVAL_PROGRESS)] = decimalArray(record->getFestivalProgress());
    return picojson::value(std::move(object)).serialize();
}

// Returns a new record but also changes this manager: pen lists that read are stored straight into
// it, and those absent or malformed keep their present value. Text that holds no object yields a
// default record and leaves the pen lists untouched.
UserData* UserDataManager::toData(const std::string& json)
{
    const std::optional<picojson::object> object = parseSlotObject(json);
    if (!object) {
        return UserData::create();
    }
    const Document document(*object);

    const std::string id = document.text(ID).value_or("");
    const std::string name = document.text(NAME).value_or("");
    // Only a missing or non-string code asks the device; a stored empty string is kept.
    const auto countryCode = document.text(COUNTRY_CODE);
    const std::string country = countryCode ? *countryCode : zf::core::DeviceUtils::getCountryCode();
    const int stageCreationLimit =
        document.int32(STAGE_CREATION_LIMIT, false).value_or(UserData::DEFAULT_STAGE_CREATION_LIMIT);
    const int publishingStageCount =
        document.int32(PUBLISHING_STAGE_COUNT, false).value_or(UserData::UNKNOWN_PUBLISHING_STAGE_COUNT);
    // Unlike the two stage fields above, coin and pen index also accept JSON numbers: a stored
    // 12.9 reads as 12 coins, but as a creation limit it gives the default.
    const int coin = document.int32(COIN, true).value_or(0);
    const int penIndex = document.int32(PEN_INDEX, true).value_or(0);
    Words area = document.words<std::uint32_t>(AREA, true, &DecimalText::readUInt32).value_or(Words {1});
    const Words progress = document.words<std::uint32_t>(PROGRESS, true, &DecimalText::readUInt32)
                               .value_or(Words(DEFAULT_PROGRESS_WORDS, 0));
    if (const auto owned = document.words<std::uint32_t>(OWNED, true, &DecimalText::readUInt32)) {
        setPenPossession(*owned);
    }
    if (const auto available = document.words<std::uint32_t>(AVAILABLE, true, &DecimalText::readUInt32)) {
        setPenAvailable(*available);
    }
    // Only this exact value is replaced: 0x2000000 has bit 25 alone set, 0x1FFFFFF the 25 bits
    // below it. The emptiness test is needed because a stored empty array reads as an empty list,
    // not as the default {1}.
    if (!area.empty() && area.front() == BROKEN_FIRST_AREA_WORD) {
        area.front() = REPAIRED_FIRST_AREA_WORD;
    }

    UserData::Presents presents;
    const picojson::value* storedPresents = document.find(PRESENTS);
    if (storedPresents != nullptr && storedPresents->is<picojson::array>()) {
        for (const picojson::value& element : storedPresents->get<picojson::array>()) {
            // An element that yields no present is skipped, so one bad entry does not cost the
            // player the others.
            if (PresentData* present = PresentData::create(element)) {
                presents.pushBack(present);
            }
        }
    }
    const Words unlockedObjects =
        document.words<std::uint32_t>(UNLOCKED_OBJECTS, false, &DecimalText::readUInt32).value_or(Words {});
    const UserData::Words64 festivalProgress =
        document.words<std::uint64_t>(FESTIVAL_PROGRESS, false, &DecimalText::readUInt64)
            .value_or(UserData::Words64 {0});

    return UserData::create(id, name, country, coin, penIndex, stageCreationLimit, publishingStageCount, area, progress,
                            presents, unlockedObjects, festivalProgress);
}

// An empty id is ignored, so a known id cannot be erased this way. The transaction opens even
// without a change; an equal hash at saving time then leads to no write.
void UserDataManager::setId(const std::string& id)
{
    prepareTransaction();
    if (!id.empty() && id != _record->getId()) {
        _record->setId(id);
    }
}

void UserDataManager::setName(const std::string& name)
{
    prepareTransaction();
    if (name != _record->getName()) {
        _record->setName(name);
    }
}

void UserDataManager::setCountryCode(const std::string& code)
{
    prepareTransaction();
    if (code != _record->getCountryCode()) {
        _record->setCountryCode(code);
    }
}

void UserDataManager::addCoin(int amount)
{
    if (amount < 1) {
        return;
    }
    prepareTransaction();
    _record->addCoin(amount);
}

// The result is the record's own answer. The transaction opens before it is known, because the
// call itself may change the balance.
bool UserDataManager::useCoin(int amount)
{
    prepareTransaction();
    return _record->useCoin(amount);
}

void UserDataManager::setStageCreationLimit(int limit)
{
    // Comparing first spares serializing and enciphering the whole record when the limit stays the
    // same.
    if (limit != _record->getStageCreationLimit()) {
        prepareTransaction();
        _record->setStageCreationLimit(limit);
    }
}

void UserDataManager::setPublishingStageCount(int count)
{
    prepareTransaction();
    _record->setPublishingStageCount(count);
}

void UserDataManager::setPen(int penIndex)
{
    if (penIndex != _record->getPenIndex()) {
        prepareTransaction();
        _record->setLastUsePen(penIndex);
    }
}

void UserDataManager::setLevelCleared(const stage::Information& stage)
{
    prepareTransaction();
    _record->setLevelCleared(stage);
}

void UserDataManager::setPlayable(stage::Area area)
{
    prepareTransaction();
    _record->setPlayable(area);
}

void UserDataManager::setPresents(const UserData::Presents& presents)
{
    prepareTransaction();
    _record->setPresents(presents);
}

// The box as it stands is one input of the merge, and the result replaces it whole.
void UserDataManager::mergePresents(const UserData::Presents& server)
{
    prepareTransaction();
    _record->setPresents(PresentManager::getInstance()->mergePresents(_record->getPresents(), server));
}

void UserDataManager::addPresent(PresentData* present)
{
    if (present == nullptr) {
        return;
    }
    prepareTransaction();
    _record->addPresent(present);
}

void UserDataManager::setUnlockedObjects(const Words& objects)
{
    prepareTransaction();
    _record->setUnlockedObjects(objects);
}

void UserDataManager::setFestivalCleared(int festivalId, const std::string& stageId)
{
    prepareTransaction();
    _record->setFestivalCleared(festivalId, stageId);
}

void UserDataManager::ownCategory(int category)
{
    prepareTransaction();
    Words words = _penPossession;
    setCategoryBit(words, category);
    _penPossession = words;
}

bool UserDataManager::isCategoryOwned(int category) const
{
    return hasCategoryBit(_penPossession, category);
}

void UserDataManager::setAvailable(int category)
{
    prepareTransaction();
    Words words = _penAvailable;
    setCategoryBit(words, category);
    _penAvailable = words;
}

// Ownership is enough on its own, so ownCategory need not set the available bit too.
bool UserDataManager::isAvailable(int category) const
{
    return isCategoryOwned(category) || hasCategoryBit(_penAvailable, category);
}

// The flag is not part of toJson, so it does not come back with a restore, and changing it alone
// leaves the saved data the same.
void UserDataManager::setBanned(bool banned)
{
    prepareTransaction();
    _banned = banned;
}

void UserDataManager::setPicTexture(platform::Texture2D* texture)
{
    prepareTransaction();
    platform::assignRetained(_picture, texture);
}
