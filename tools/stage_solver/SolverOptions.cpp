/*
 * Reads the solver's command line in one pass, then checks what only the whole line can show.
 * Inside the loop an option is validated together with its value and stored at once. Two counters
 * note how the stages were chosen; after the loop they settle whether exactly one way was used and
 * whether the run reports by area. A refusal returns at once with its reason, so the options may
 * then be partly filled.
 */
#include "tools/stage_solver/SolverOptions.h"

#include "game/area/AreaSelector.h"
#include "game/area/LevelManager.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double LONGEST_STAGE_SECONDS = 24.0 * 3600.0;
constexpr int MOST_JOBS = 256;

// Takes the whole text as one decimal number from low to high, both included, and leaves value
// untouched on failure.
bool parseInt(const std::string& text, int low, int high, int* value)
{
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    // An overflow shows in errno, which strtol does not clear on success, so an old error has to
    // be wiped first.
    errno = 0;
    const long number = std::strtol(text.c_str(), &end, 10);
    // For "12x" end stops at the x, and for a text without digits it stays at the start, so both
    // are refused. The range is checked as a long, before the narrowing to int.
    if (*end != '\0' || errno != 0 || number < low || number > high) {
        return false;
    }
    *value = static_cast<int>(number);
    return true;
}

// The global numbers of the area's stages; the area counts from 1.
std::vector<int> stagesOfArea(int area)
{
    std::vector<int> stages;
    // Area 1 on the command line is value 0 of the enum.
    const stage::Area id = static_cast<stage::Area>(area - 1);
    for (int index = 0; index < AreaSelector::getStageNumInArea(id); ++index) {
        stages.push_back(LevelManager::getStageNumber(stage::Information(id, index)));
    }
    return stages;
}

} // namespace

const char* SolverOptions::usage()
{
    return "usage: plinkora_stage_solver --stage N | --area A | --all [options]\n"
           "  --stage N     solve story stage N (1 to the last); given again, each stage given\n"
           "  --area A      solve every stage of area A (from 1)\n"
           "  --all         solve every story stage\n"
           "  --seconds S   CPU seconds one stage may use (default 150)\n"
           "  --out PATH    with --stage: the solution's input script; else the folder for them\n"
           "  --jobs J      stages solved at once (default: every core)\n"
           "  --seed K      the search's seed (default 1)\n"
           "  --round R     play round R of one stage's search in this process (the solver's own use)\n"
           "  --near-misses PATH  with --round: the file of the near misses the rounds hand on\n"
           "Prints \"solved N\" or \"unsolved N\" a stage, with its tries and CPU time.\n";
}

bool SolverOptions::parse(int argc, const char* const* argv, SolverOptions* options, std::string* error)
{
    *options = SolverOptions();
    const int lastStage = LevelManager::getAllStageNum();
    // --area and --all given, and --stage.
    int choices = 0;
    // Counted apart because a repeated --stage is one choice, whereas a repeated --area is not.
    int stageChoices = 0;
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        if (option == "--help" || option == "-h") {
            // Reading goes on after this, so a bad option later on the line is still refused.
            options->help = true;
            continue;
        }
        if (option == "--all") {
            ++choices;
            options->byArea = true;
            for (int stage = 1; stage <= lastStage; ++stage) {
                options->stages.push_back(stage);
            }
            continue;
        }
        // The name is checked before the value, so an unknown option at the end of the line is
        // reported as unknown and not as lacking a value.
        const bool known = option == "--stage" || option == "--area" || option == "--seconds" || option == "--out" ||
            option == "--jobs" || option == "--seed" || option == "--round" || option == "--near-misses";
        if (!known) {
            *error = "unknown option \"" + option + "\"";
            return false;
        }
        if (index + 1 >= argc || std::string(argv[index + 1]).empty()) {
            *error = option + " needs a value";
            return false;
        }
        const std::string value = argv[++index];
        if (option == "--stage") {
            int stage = 0;
            if (!parseInt(value, 1, lastStage, &stage)) {
                *error = "no story stage \"" + value + "\": stages are 1 to " + std::to_string(lastStage);
                return false;
            }
            if (std::find(options->stages.begin(), options->stages.end(), stage) != options->stages.end()) {
                *error = "stage " + value + " is given twice";
                return false;
            }
            ++stageChoices;
            options->stages.push_back(stage);
        } else if (option == "--area") {
            int area = 0;
            if (!parseInt(value, 1, AreaSelector::AREA_COUNT, &area)) {
                *error = "no story area \"" + value + "\": areas are 1 to " + std::to_string(AreaSelector::AREA_COUNT);
                return false;
            }
            ++choices;
            options->byArea = true;
            // Replaces the list instead of adding to it. Stages already given by --stage are lost
            // here, but the check after the loop refuses such a mix.
            options->stages = stagesOfArea(area);
        } else if (option == "--seconds") {
            char* end = nullptr;
            options->seconds = std::strtod(value.c_str(), &end);
            // strtod also accepts "inf" and "nan". A nan would pass both range comparisons, as
            // every ordered comparison with it is false, so the finite test is needed.
            if (*end != '\0' || !std::isfinite(options->seconds) || options->seconds <= 0.0 ||
                options->seconds > LONGEST_STAGE_SECONDS) {
                *error = "--seconds \"" + value + "\": expected a number of seconds above 0, at most a day";
                return false;
            }
        } else if (option == "--out") {
            options->out = value;
        } else if (option == "--near-misses") {
            options->nearMisses = value;
        } else if (option == "--jobs") {
            if (!parseInt(value, 1, MOST_JOBS, &options->jobs)) {
                *error = "--jobs \"" + value + "\": expected 1 to " + std::to_string(MOST_JOBS);
                return false;
            }
        } else if (option == "--round") {
            // Round 0 is a real round; -1 stands for none. The upper limit, 1073741824, fits an
            // int.
            if (!parseInt(value, 0, 1 << 30, &options->round)) {
                *error = "--round \"" + value + "\": expected a whole number from 0";
                return false;
            }
        } else {
            int seed = 0;
            if (!parseInt(value, 0, 1 << 30, &seed)) {
                *error = "--seed \"" + value + "\": expected a whole number from 0";
                return false;
            }
            options->seed = static_cast<unsigned int>(seed);
        }
    }
    // Help leaves before the checks below, so that --help alone passes without a stage.
    if (options->help) {
        return true;
    }
    if (choices + std::min(stageChoices, 1) != 1) {
        *error = "give one of --stage N, --area A or --all";
        return false;
    }
    // Several stages are reported by area.
    options->byArea = options->byArea || stageChoices > 1;
    // Stands after byArea has taken in repeated stages, so "--stage 3 --stage 5 --round 0" is
    // refused as well.
    if (options->round >= 0 && options->byArea) {
        *error = "--round goes with --stage N alone";
        return false;
    }
    if (!options->nearMisses.empty() && options->round < 0) {
        *error = "--near-misses goes with --round";
        return false;
    }
    return true;
}
