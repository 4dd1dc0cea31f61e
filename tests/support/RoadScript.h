#pragma once

#include "platform/base/Vec2.h"
#include "tests/support/RawKey.h"
#include "tests/support/TreeDump.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Runs the built game program headless over an input script, and writes the script's
// lines: taps, drags, strokes and the back key, in design units.
namespace road {

struct Step {
    unsigned int frame;
    const char* name;
};

// Runs the program in `root` to the last step with the input script, the data folder and
// the options; every step leaves a screenshot and a node tree named after it in `folder`.
// A settings file for the Java side's stand-ins is given when `platformSettings` is not
// empty. By default offline: the local game web service's notice would cover the story
// roads' screens. The exit status, with everything the program printed in `output`; a run
// that missed a picture or a shader, or showed an untranslated key at a step, fails.
inline int run(const std::string& root, const std::filesystem::path& folder, const std::filesystem::path& data,
               const std::string& input, const std::vector<Step>& steps, std::string& output,
               const std::string& platformSettings = "", const std::string& options = "--offline")
{
    const std::filesystem::path inputFile = folder / "input.txt";
    std::ofstream(inputFile) << input;
    std::string command = root + "/plinkora --headless " + options + " --frames " + std::to_string(steps.back().frame + 1) +
        " --data " + data.string() + " --input " + inputFile.string();
    if (!platformSettings.empty()) {
        const std::filesystem::path settingsFile = folder / "platform.json";
        std::ofstream(settingsFile) << platformSettings;
        command += " --platform " + settingsFile.string();
    }
    for (const Step& step : steps) {
        const std::string frame = std::to_string(step.frame);
        command += " --screenshot " + frame + ":" + (folder / (std::string(step.name) + ".png")).string();
        command += " --dump-tree " + frame + ":" + (folder / (std::string(step.name) + ".json")).string();
    }
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    std::array<char, 4096> buffer {};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), read);
    }
    int status = pclose(pipe);
    if (status == 0 && output.find("plinkora: missing ") != std::string::npos) {
        status = -1;
    }
    for (const Step& step : steps) {
        const TreeDump tree(folder / (std::string(step.name) + ".json"));
        for (const std::string& text : tree.texts(tree.sceneClass())) {
            if (looksLikeRawKey(text)) {
                output += "untranslated key \"" + text + "\" shown at step " + step.name + "\n";
                status = status == 0 ? -1 : status;
            }
        }
    }
    return status;
}

// The events of the road script tests/app/road/<name> before the frame, without its comments.
inline std::string scriptBefore(const std::string& name, unsigned int frame)
{
    std::ifstream script(std::string(PLINKORA_SOURCE_DIR) + "/tests/app/road/" + name);
    std::string events;
    for (std::string line; std::getline(script, line);) {
        if (!line.empty() && line[0] != '#' && std::stoul(line) < frame) {
            events += line + "\n";
        }
    }
    return events;
}

inline std::string at(const platform::Vec2& point)
{
    return " " + std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y)) + "\n";
}

// Touch 1 down and up on two frames in a row.
inline std::string tap(unsigned int frame, float x, float y)
{
    return std::to_string(frame) + " down 1" + at({x, y}) + std::to_string(frame + 1) + " up 1" + at({x, y});
}

// Touch 0 drawn through the points from that frame on, a move every frame.
inline std::string stroke(unsigned int frame, const std::vector<platform::Vec2>& points)
{
    constexpr int MOVES_PER_LEG = 20;
    std::string lines = std::to_string(frame) + " down 0" + at(points.front());
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        for (int move = 1; move <= MOVES_PER_LEG; ++move) {
            const float part = static_cast<float>(move) / MOVES_PER_LEG;
            lines += std::to_string(++frame) + " move 0" + at(points[leg - 1] + (points[leg] - points[leg - 1]) * part);
        }
    }
    return lines + std::to_string(frame + 1) + " up 0" + at(points.back());
}

inline std::string backKey(unsigned int frame)
{
    return std::to_string(frame) + " key back\n";
}

} // namespace road
