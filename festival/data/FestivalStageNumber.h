#pragma once

#include <optional>
#include <string>

namespace festival {

// Festival stage ids are decimal numbers from 1 to 64 (one clear bit each); any other
// text names no stage that can be opened, cleared or stored.
class FestivalStageNumber {
public:
    static constexpr int FIRST = 1;
    static constexpr int LAST = 64;

    FestivalStageNumber() = delete;

    // The number of an id made only of digits ("03" is 3) within FIRST..LAST.
    static std::optional<int> read(const std::string& stageId);
    // The id of the following stage; nothing when the id is no stage number.
    static std::optional<std::string> next(const std::string& stageId);
};

} // namespace festival
