/*
 * Reads categories and pens from two enciphered JSON files into one shared catalogue, and serves
 * lookups, sorted lists, counts and image names from it. Categories must be loaded before pens,
 * because a pen takes its radius, opacity and material from its category and is dropped when that
 * category is absent. Single lookups that find nothing return a fallback instead of failing.
 * Ownership and availability are not stored here but asked of UserDataManager on each call.
 */
#include "pen/PenFactory.h"

#include "app/common/CipherKeys.h"
#include "core/JsonUtils.h"
#include "pen/PenType.h"
#include "platform/storage/FileUtils.h"
#include "player/data/UserDataManager.h"
#include "service/share/ShareUtil.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

using zf::core::JsonUtils;

namespace {

// Base material of every category, scaled by the data file's steps.
constexpr float BASE_DENSITY = 0.5f;
constexpr float BASE_RESTITUTION = 0.3f;
constexpr float BASE_FRICTION = 0.5f;
// The pen with this index ignores the colour in the data file and gets the seven colours below.
constexpr int RAINBOW_PEN = 63;
constexpr int FIRST_ANDROID_PEN = 104;
constexpr int LAST_ANDROID_PEN = 108;
// Category 22's hint waits for one of the categories of its unlock.
constexpr pen::Type TRIO_KIND = 21;
// These are pen types, not category indices, and go through penTypeToCategoryIndex before
// ownership is asked.
constexpr std::array<pen::Type, 3> TRIO_KINDS = {6, 16, 17};

const std::array<platform::Color4F, 7>& rainbowColors()
{
    static const std::array<platform::Color4F, 7> colors = {
        platform::Color4F(240 / 255.0f, 37 / 255.0f, 0.0f, 1.0f),
        platform::Color4F(240 / 255.0f, 140 / 255.0f, 56 / 255.0f, 1.0f),
        platform::Color4F(240 / 255.0f, 217 / 255.0f, 0.0f, 1.0f),
        platform::Color4F(111 / 255.0f, 213 / 255.0f, 0.0f, 1.0f),
        platform::Color4F(97 / 255.0f, 216 / 255.0f, 1.0f, 1.0f),
        platform::Color4F(28 / 255.0f, 107 / 255.0f, 1.0f, 1.0f),
        platform::Color4F(112 / 255.0f, 103 / 255.0f, 1.0f, 1.0f),
    };
    return colors;
}

// The loaded catalogue. A data file's category c sits in slot c - 1; a slot whose
// element was malformed stays empty, so later pens still find their own category.
struct Catalogue {
    // Runs parallel to pens: the pens of categories[i] are in pens[i], so both must grow together.
    std::vector<Category> categories;
    std::vector<std::vector<Pen>> pens;
    // Positions in categories and pens. If the second of three elements is malformed, the slots
    // are 0, empty and 1, and category 3 still finds its data at position 1.
    std::vector<std::optional<std::size_t>> slots;
};

Catalogue& catalogue()
{
    // Created empty on first use, so a lookup before loading works and meets the fallbacks.
    static Catalogue loaded;
    return loaded;
}

// The data file's document; a null document when it cannot be read, deciphered or parsed.
rapidjson::Document readDataFile(const char* name)
{
    rapidjson::Document document;
    const std::string enciphered = platform::FileUtils::getInstance()->getStringFromFile(name);
    zf::core::Cipher* cipher = cipher::create(cipher::Type::DATA_FILE);
    if (cipher != nullptr) {
        cipher->retain();
        // The iterative flag keeps the parser's state off the call stack, so deep nesting cannot
        // exhaust it. Parse copies the strings it keeps, so the deciphered text need not outlive
        // this call.
        document.Parse<rapidjson::kParseIterativeFlag>(cipher->decrypt(enciphered).c_str());
        cipher->release();
    }
    // A failed parse may leave a partial state behind; resetting to null gives the loaders one
    // plain case to handle.
    if (document.HasParseError()) {
        document.SetNull();
    }
    return document;
}

bool hasInts(const rapidjson::Value& element, std::initializer_list<const char*> keys)
{
    return std::all_of(keys.begin(), keys.end(),
                       [&element](const char* key) { return JsonUtils::isInt(element, key); });
}

bool hasStrings(const rapidjson::Value& element, std::initializer_list<const char*> keys)
{
    return std::all_of(keys.begin(), keys.end(),
                       [&element](const char* key) { return JsonUtils::isString(element, key); });
}

int intOf(const rapidjson::Value& element, const char* key)
{
    // The default of 0 is a formality: readCategory and readPen check their keys with hasInts
    // before reading them.
    return JsonUtils::getIntValue(element, key, 0);
}

float step(int value, int base)
{
    return static_cast<float>(value - base);
}

std::optional<Category> readCategory(const rapidjson::Value& element)
{
    // One missing or mistyped key rejects the whole element. The key names, spelling included,
    // have to match the data file.
    if (!JsonUtils::isObject(element) ||
        !hasInts(element,
                 {"index", "coin", "radius", "opacity", "density", "elasiticity", "friction", "sort_number",
                  "is_special_pen", "hint_condition", "hint_value"}) ||
        !hasStrings(element, {"category_prefix"})) {
        return std::nullopt;
    }
    // Each property grows geometrically, and three steps apply the full factor. Density 8 gives
    // the base 0.5, 11 gives 0.9 and 5 about 0.28; elasticity 4 gives 0.3 and 7 gives 0.6;
    // friction 4 gives 0.5 and 7 gives 0.75.
    const platform::PhysicsMaterial material(
        BASE_DENSITY * std::pow(1.8f, step(intOf(element, "density"), 8) / 3.0f),
        BASE_RESTITUTION * std::pow(2.0f, step(intOf(element, "elasiticity"), 4) / 3.0f),
        BASE_FRICTION * std::pow(1.5f, step(intOf(element, "friction"), 4) / 3.0f));
    // An alpha above 1 means nothing more than opaque.
    const float opacity = std::min(static_cast<float>(intOf(element, "opacity")) / 7.0f, 1.0f);
    // Radius 4 gives 16, and each step adds 2: 6 gives 20, 1 gives 10. The hint condition is cast
    // without a range check; canShowPenHint answers false for an unlisted number.
    return Category(intOf(element, "index"), JsonUtils::getStringValue(element, "category_prefix", ""),
                    intOf(element, "coin"), opacity, step(intOf(element, "radius"), 4) * 2.0f + 16.0f, material,
                    intOf(element, "sort_number"), intOf(element, "is_special_pen") == 1,
                    Category::HintCondition(intOf(element, "hint_condition")), intOf(element, "hint_value"));
}

// The slot of a data file's category number; nothing for a number that names no loaded category.
std::optional<std::size_t> slotOf(int category)
{
    // The number is the element's place in the data file counted from 1, not the index that
    // getCategoryData compares. The result is also empty for a place whose element was malformed.
    const Catalogue& loaded = catalogue();
    if (category < 1 || static_cast<std::size_t>(category) > loaded.slots.size()) {
        return std::nullopt;
    }
    return loaded.slots[static_cast<std::size_t>(category) - 1];
}

std::optional<Pen> readPen(const rapidjson::Value& element)
{
    if (!JsonUtils::isObject(element) || !hasInts(element, {"index", "category", "red", "green", "blue"}) ||
        !hasStrings(element, {"color_type", "texture"})) {
        return std::nullopt;
    }
    const int categoryNumber = intOf(element, "category");
    // This is where the load order matters: with no categories loaded, every pen is rejected.
    const auto slot = slotOf(categoryNumber);
    if (!slot) {
        return std::nullopt;
    }
    const Category& category = catalogue().categories[*slot];
    const int index = intOf(element, "index");
    std::vector<platform::Color4F> colors;
    // The rainbow colours are all opaque, so the category's opacity does not apply to this pen.
    if (index == RAINBOW_PEN) {
        colors.assign(rainbowColors().begin(), rainbowColors().end());
    } else {
        const auto channel = [&element](const char* key) {
            // Only the lowest eight bits count, which keeps a channel within 0 to 1: 255 gives 1,
            // while 256 wraps to 0.
            return static_cast<float>(intOf(element, key) & 0xFF) / 255.0f;
        };
        colors.emplace_back(channel("red"), channel("green"), channel("blue"), category.getOpacity());
    }
    const std::string colorType = JsonUtils::getStringValue(element, "color_type", "");
    // Prefix "abc" with colour type "red" gives "abc_red"; an empty type gives just "abc", without
    // the underscore.
    const std::string name = colorType.empty() ? category.getPrefix() : category.getPrefix() + "_" + colorType;
    return Pen(index, category.getRadius(), name, categoryNumber, colors, category.getMaterial(),
               JsonUtils::getStringValue(element, "texture", ""));
}

const Category& fallbackCategory()
{
    static const Pen pencil;
    static const Category category(1, pencil.getName(), 0, 1.0f, pencil.getRadius(), pencil.getMaterial(), 0, false,
                                   Category::HintCondition::ALWAYS, 0);
    // The first loaded category is preferred, and the pencil's stands in only for an empty
    // catalogue. The reference may point into the catalogue, so it must not be kept across a
    // reload; getCategoryData returns a copy.
    return catalogue().categories.empty() ? category : catalogue().categories.front();
}

std::vector<Category> sortedWhere(const std::function<bool(const Category&)>& wanted)
{
    // The result holds copies, so sorting it leaves the catalogue in file order, on which the
    // slots depend.
    std::vector<Category> result;
    for (const Category& category : catalogue().categories) {
        if (wanted(category)) {
            result.push_back(category);
        }
    }
    PenFactory::sortCategories(result);
    return result;
}

int countWhere(const std::function<bool(const Category&)>& wanted)
{
    const auto& categories = catalogue().categories;
    return static_cast<int>(std::count_if(categories.begin(), categories.end(), wanted));
}

bool isOwned(const Category& category)
{
    return UserDataManager::getInstance()->isCategoryOwned(category.getIndex());
}

bool isAvailable(const Category& category)
{
    return UserDataManager::getInstance()->isAvailable(category.getIndex());
}

std::string imageEnding(int penIndex)
{
    return PenFactory::hasAndroidPenImage(penIndex) ? "_android.png" : ".png";
}

} // namespace

void PenFactory::loadCategoryData()
{
    Catalogue& loaded = catalogue();
    // This drops the pens as well, so loadPenData has to run again after each category load.
    loaded = Catalogue();
    const rapidjson::Document document = readDataFile(CATEGORY_DATA_FILE);
    if (!JsonUtils::isArray(document, "categories")) {
        return;
    }
    const rapidjson::Value& elements = JsonUtils::getArray(document, "categories");
    for (rapidjson::SizeType i = 0; i < elements.Size(); ++i) {
        std::optional<Category> category = readCategory(JsonUtils::getObject(elements, i));
        if (!category) {
            // The empty slot keeps the numbering: without it, later category numbers would shift
            // by one.
            loaded.slots.emplace_back();
            continue;
        }
        // The size is taken before the category is added, as that is the position it is about to
        // get. The empty pen list added last keeps both vectors in step.
        loaded.slots.emplace_back(loaded.categories.size());
        loaded.categories.push_back(std::move(*category));
        loaded.pens.emplace_back();
    }
}

void PenFactory::loadPenData()
{
    Catalogue& loaded = catalogue();
    // The lists are emptied but not removed, since there must be one per category. Loading pens
    // twice therefore does not double them.
    for (auto& pens : loaded.pens) {
        pens.clear();
    }
    const rapidjson::Document document = readDataFile(PEN_DATA_FILE);
    if (!JsonUtils::isArray(document, "pens")) {
        return;
    }
    const rapidjson::Value& elements = JsonUtils::getArray(document, "pens");
    for (rapidjson::SizeType i = 0; i < elements.Size(); ++i) {
        if (std::optional<Pen> pen = readPen(elements[i])) {
            // The slot needs no check here, because readPen returns a pen only when its category
            // has one.
            loaded.pens[*slotOf(pen->getCategory())].push_back(std::move(*pen));
        }
    }
}

Pen PenFactory::create(int penIndex)
{
    const Catalogue& loaded = catalogue();
    // Pens are searched category by category, so the first match wins if an index occurs twice.
    // Failing that, the first category's first pen is used, and the built-in pencil if there is
    // none.
    for (const auto& pens : loaded.pens) {
        for (const Pen& pen : pens) {
            if (pen.getIndex() == penIndex) {
                return pen;
            }
        }
    }
    if (!loaded.pens.empty() && !loaded.pens.front().empty()) {
        return loaded.pens.front().front();
    }
    return Pen();
}

Pen PenFactory::create(int category, int position)
{
    const std::vector<Pen> pens = getPendata(category);
    if (position < 0 || static_cast<std::size_t>(position) >= pens.size()) {
        // The position counts from 0, unlike the category number. For one out of range, -1 is
        // passed as a pen index that should match nothing, which leads to the fallback pen.
        return create(-1);
    }
    return pens[static_cast<std::size_t>(position)];
}

std::vector<Pen> PenFactory::getPendata(int category)
{
    const auto slot = slotOf(category);
    return slot ? catalogue().pens[*slot] : std::vector<Pen>();
}

const std::vector<Category>& PenFactory::getAllCategories()
{
    // A reference to the live list in file order; the next loadCategoryData changes its contents.
    return catalogue().categories;
}

Category PenFactory::getCategoryData(int index)
{
    // Compares the category's own index, not its place in the file.
    for (const Category& category : catalogue().categories) {
        if (category.getIndex() == index) {
            return category;
        }
    }
    return fallbackCategory();
}

Category PenFactory::getCategoryData(const std::string& prefix)
{
    for (const Category& category : catalogue().categories) {
        if (category.getPrefix() == prefix) {
            return category;
        }
    }
    return fallbackCategory();
}

bool PenFactory::isCategoryExists(int index)
{
    const auto& categories = catalogue().categories;
    // Tells whether a category is really loaded, which getCategoryData cannot show because its
    // fallback looks like a hit.
    return std::any_of(categories.begin(), categories.end(),
                       [index](const Category& category) { return category.getIndex() == index; });
}

std::vector<Category> PenFactory::getOwnCategories()
{
    return sortedWhere(isOwned);
}

std::vector<Category> PenFactory::getAvailableCategories()
{
    return sortedWhere(isAvailable);
}

std::vector<Category> PenFactory::getTrialAvailableCategories()
{
    // Leaves the standard categories the player could get but does not own yet.
    return sortedWhere(
        [](const Category& category) { return !category.isSpecial() && isAvailable(category) && !isOwned(category); });
}

std::vector<Category> PenFactory::getShowCaseCategories()
{
    // Special categories appear only once available, because canShowPenHint refuses them.
    return sortedWhere([](const Category& category) { return isAvailable(category) || canShowPenHint(category); });
}

void PenFactory::sortCategories(std::vector<Category>& categories)
{
    // std::sort is not stable, so categories with equal sort numbers may come out in either order.
    std::sort(categories.begin(), categories.end(),
              [](const Category& left, const Category& right) { return left.getSortNumber() < right.getSortNumber(); });
}

int PenFactory::getCategorySize()
{
    return static_cast<int>(catalogue().categories.size());
}

int PenFactory::getStandardCategorySize()
{
    return countWhere([](const Category& category) { return !category.isSpecial(); });
}

int PenFactory::getOwnAllCategorySize()
{
    return countWhere(isOwned);
}

int PenFactory::getOwnStandardCategorySize()
{
    return countWhere([](const Category& category) { return !category.isSpecial() && isOwned(category); });
}

int PenFactory::getOwnSpecialCategorySize()
{
    return countWhere([](const Category& category) { return category.isSpecial() && isOwned(category); });
}

bool PenFactory::canShowPenHint(const Category& category)
{
    // These refusals come first and so outweigh even the ALWAYS condition.
    if (category.isSpecial() || ShareUtil::isRewardSharePenCategory(category)) {
        return false;
    }
    UserDataManager* player = UserDataManager::getInstance();
    // Handled before the switch, so this category's own hint condition and value from the data
    // file have no effect. Owning one of the three is enough.
    if (category.getIndex() == penTypeToCategoryIndex(TRIO_KIND)) {
        return std::any_of(TRIO_KINDS.begin(), TRIO_KINDS.end(),
                           [player](pen::Type kind) { return player->isCategoryOwned(penTypeToCategoryIndex(kind)); });
    }
    switch (category.getHintCondition()) {
    case Category::HintCondition::ALWAYS:
        return true;
    case Category::HintCondition::OWNED_CATEGORIES:
        // Special categories count towards the total too. With a hint value of 5 the hint appears
        // from the fifth owned category on.
        return getOwnAllCategorySize() >= category.getHintValue();
    case Category::HintCondition::AREA_PLAYABLE:
        // The data file's value is one higher than the number isPlayable takes: 3 asks about 2.
        return player->isPlayable(category.getHintValue() - 1);
    }
    // Reached when the data file holds a number outside the three conditions; no hint is shown
    // then.
    return false;
}

bool PenFactory::hasAndroidPenImage(int penIndex)
{
    // Both ends belong to the range: 104 and 108 qualify, 103 and 109 do not.
    return penIndex >= FIRST_ANDROID_PEN && penIndex <= LAST_ANDROID_PEN;
}

std::string PenFactory::getPenFileName(int penIndex)
{
    // A pen named "abc_red" with index 104 gives "pen_abc_red_android.png", and with index 10
    // "pen_abc_red.png".
    return "pen_" + create(penIndex).getName() + imageEnding(penIndex);
}

std::string PenFactory::getThumbnailName(int penIndex)
{
    return "thumb_" + create(penIndex).getName() + imageEnding(penIndex);
}

std::string PenFactory::getThumbnailName(int category, int position)
{
    // Goes through the pen's index because the ending of the file name depends on it.
    return getThumbnailName(create(category, position).getIndex());
}

platform::Vec2 PenFactory::getCategoryAnchorPoint(int category)
{
    static const std::map<pen::Type, platform::Vec2> anchors = {
        {23, {0.5f, 0.5f}}, {28, {0.3f, 0.0f}}, {29, {0.3f, 0.0f}}, {30, {0.3f, 0.0f}}, {31, {0.3f, 0.0f}},
        {36, {0.1f, 0.0f}}, {37, {0.1f, 0.0f}}, {51, {0.1f, 0.0f}}, {52, {0.1f, 0.0f}}, {53, {0.3f, 0.0f}},
        {54, {0.1f, 0.0f}}, {57, {0.3f, 0.0f}}, {61, {0.3f, 0.0f}}, {67, {0.3f, 0.0f}}, {69, {0.3f, 0.0f}},
    };
    // The table is keyed by pen type, so the category index is converted first. Types not listed
    // are anchored at the lower left corner.
    const auto it = anchors.find(categoryIndexToPenType(category));
    return it != anchors.end() ? it->second : platform::Vec2(0.0f, 0.0f);
}
