/*
 * Checks and converts stage ids given as text; next relies on read, so both accept the same ids.
 */
#include "festival/data/FestivalStageNumber.h"

#include <algorithm>
#include <cctype>

namespace festival {

std::optional<int> FestivalStageNumber::read(const std::string& stageId)
{
    // More digits than these cannot name a stage, whatever their leading zeros.
    constexpr std::size_t MAX_DIGITS = 9;
    if (stageId.empty() || stageId.size() > MAX_DIGITS || !std::all_of(stageId.begin(), stageId.end(), [](char c) {
            // isdigit is undefined for negative char values, hence the cast.
            return std::isdigit(static_cast<unsigned char>(c));
        })) {
        return std::nullopt;
    }
    // Nine digits give at most 999999999, which fits an int, so stoi cannot throw here.
    const int number = std::stoi(stageId);
    if (number < FIRST || number > LAST) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::string> FestivalStageNumber::next(const std::string& stageId)
{
    const std::optional<int> number = read(stageId);
    if (!number) {
        return std::nullopt;
    }
    // "03" gives "4". The result may exceed LAST: "64" gives "65", which read refuses.
    return std::to_string(*number + 1);
}

} // namespace festival
