/*
 * Loads the festival pack from its enciphered data file and maps festival ids, themes and stage
 * ids to a background colour, a graph paper and a gravity. The three lookups use fixed tables and
 * fall back to a default for what they do not list.
 */
#include "festival/FestivalUtil.h"

#include "app/common/CipherKeys.h"
#include "festival/data/FestivalPackData.h"
#include "platform/storage/FileUtils.h"

#include <array>
#include <charconv>
#include <map>
#include <system_error>

namespace {
constexpr int STAGES_PER_GRAVITY = 6;
const platform::Vec2 DEFAULT_GRAVITY(0.0f, -500.0f);
} // namespace

FestivalPackData* FestivalUtil::loadPackDataFromFile()
{
    rapidjson::Document document;
    const std::string enciphered = platform::FileUtils::getInstance()->getStringFromFile(DATA_FILE);
    if (zf::core::Cipher* cipher = cipher::create(cipher::Type::DATA_FILE)) {
        cipher->retain();
        // The iterative flag keeps deeply nested JSON from using up the call stack.
        document.Parse<rapidjson::kParseIterativeFlag>(cipher->decrypt(enciphered).c_str());
        cipher->release();
    }
    if (document.HasParseError()) {
        // A text that does not parse becomes an empty object, so the pack is created from that
        // rather than from a broken document.
        document.SetObject();
    }
    return FestivalPackData::create(document);
}

platform::Color3B FestivalUtil::getFestivalBackgroundColor(int festivalId)
{
    static const std::map<int, platform::Color3B> colors {
        {1, platform::Color3B(255, 255, 255)}, {2, platform::Color3B(45, 42, 73)},
        {3, platform::Color3B(0, 1, 32)},      {4, platform::Color3B(192, 215, 215)},
        {5, platform::Color3B(255, 255, 255)}, {6, platform::Color3B(255, 255, 255)}};
    const auto found = colors.find(festivalId);
    // Unknown festivals take the colour of festival 1; at() throws if that entry is ever removed.
    return found != colors.end() ? found->second : colors.at(1);
}

GraphPaper::Type FestivalUtil::getGraphPaperType(festival::folder::Type theme)
{
    static const std::map<festival::folder::Type, GraphPaper::Type> papers {
        {festival::folder::CHRISTMAS, GraphPaper::FESTIVAL_0},
        {festival::folder::JAPAN, GraphPaper::FESTIVAL_1},
        {festival::folder::LOVE, GraphPaper::FESTIVAL_2}};
    const auto found = papers.find(theme);
    return found != papers.end() ? found->second : GraphPaper::STANDARD;
}

platform::Vec2 FestivalUtil::getGravityVector(const std::string& stageId)
{
    static const std::array<platform::Vec2, 8> gravities {
        platform::Vec2(0.0f, 500.0f),     platform::Vec2(500.0f, 0.0f),  platform::Vec2(500.0f, 0.0f),
        platform::Vec2(-500.0f, 500.0f),  platform::Vec2(0.0f, 500.0f),  platform::Vec2(500.0f, 500.0f),
        platform::Vec2(-500.0f, -500.0f), platform::Vec2(500.0f, 500.0f)};
    int number = 0;
    const char* end = stageId.data() + stageId.size();
    const auto [last, error] = std::from_chars(stageId.data(), end, number);
    // The whole id must be a number: an empty id, "12a" or one too large for an int gets the
    // default gravity.
    if (error != std::errc() || last != end) {
        return DEFAULT_GRAVITY;
    }
    // Each entry covers six stages: 1 to 6 give entry 0, 7 gives 1 and 48 gives 7, the last; 49
    // gives 8 and falls back to the default. The wider type keeps the subtraction from overflowing
    // at the smallest int.
    const long long entry = (static_cast<long long>(number) - 1) / STAGES_PER_GRAVITY;
    if (entry < 0 || entry >= static_cast<long long>(gravities.size())) {
        return DEFAULT_GRAVITY;
    }
    return gravities[static_cast<std::size_t>(entry)];
}
