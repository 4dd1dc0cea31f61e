#pragma once

#include "festival/data/FestivalFolderType.h"
#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "ui/GraphPaper.h"

#include <string>

class FestivalPackData;

// Festival helpers: the packed data file, colours, grid papers and gravities.
class FestivalUtil {
public:
    static constexpr const char* DATA_FILE = "data/festival_data";

    FestivalUtil() = delete;

    // The pack of the enciphered data file; that of {} when it cannot be read or parsed.
    static FestivalPackData* loadPackDataFromFile();
    // White for a festival id outside the table.
    static platform::Color3B getFestivalBackgroundColor(int festivalId);
    // STANDARD for a theme outside the table.
    static GraphPaper::Type getGraphPaperType(festival::folder::Type theme);
    // One vector per six stage numbers, (n - 1) / 6 truncating, so -4 to 48 fall in the table;
    // (0, -500) for any other number or an id that is no number.
    static platform::Vec2 getGravityVector(const std::string& stageId);
};
