/*
 * Turns the command line into one options value, or into a one-line reason for refusing it. The
 * parser walks the arguments once: plain flags are set directly, other options consume the
 * argument after them, and texts holding numbers go through the strict TextNumbers parsers. The
 * first bad argument ends the walk. Requested output frames are compared with the frame limit
 * after the walk, so the order of the options does not matter.
 */
#include "platform/desktop/RunnerOptions.h"

#include "platform/desktop/TextNumbers.h"

#include <limits>

namespace platform {

namespace {

// Splits at the first colon, so the path may hold further ones: "12:out:a.png" gives frame 12 and
// path "out:a.png". The path is stored before the number is checked, so a false result can leave
// it changed.
bool parseFrameOutput(const std::string& text, RunnerOptions::FrameOutput* output)
{
    std::size_t colon = text.find(':');
    // Refuses a text with no path after the colon: in "5:" the colon is at 1 and 1 + 1 equals the
    // size 2.
    if (colon == std::string::npos || colon + 1 == text.size()) {
        return false;
    }
    output->path = text.substr(colon + 1);
    return TextNumbers::parseFrame(text.substr(0, colon), &output->frame);
}

} // namespace

const char* RunnerOptions::usage()
{
    return "usage: plinkora [options]\n"
           "  --headless           no window: render offscreen (EGL surfaceless)\n"
           "  --size WxH           frame size in pixels (default 1136x640; a window: its last size)\n"
           "  --frames N           quit after N frames\n"
           "  --input FILE         scripted input, one event a line\n"
           "  --screenshot N:FILE  write frame N as PNG (repeatable)\n"
           "  --dump-tree N:FILE   write the scene's node tree at frame N as JSON (repeatable)\n"
           "  --data DIR           the writable folder (default $XDG_DATA_HOME/plinkora)\n"
           "  --platform FILE      settings of the desktop stand-ins (JSON)\n"
           "  --stats              print frame-time and draw-call statistics at exit\n"
           "  --clock SECONDS      headless: the game's clock starts at these Unix seconds\n"
           "  --offline            start no local game web service: the online screens fail\n"
           "  --stage N            start in story stage N's play, past the title and the hub\n"
           "  --help               show this text\n";
}

// Starts from the defaults, so nothing from an earlier call stays in options. On false, options
// keeps what was read up to the error and should not be used. A repeated single-value option
// overwrites the earlier one, while screenshots and tree dumps add up.
bool RunnerOptions::parse(int argc, const char* const* argv, RunnerOptions* options, std::string* error)
{
    *options = RunnerOptions();
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        if (option == "--headless" || option == "--stats" || option == "--offline" || option == "--help" ||
            option == "-h") {
            // Picks the field to set by reference; "-h" matches none of the first three names and
            // so ends at help, like "--help".
            bool& flag = option == "--headless" ? options->headless
                : option == "--stats"           ? options->stats
                : option == "--offline"         ? options->offline
                                                : options->help;
            flag = true;
            continue;
        }
        // The branches below must cover these names. The last branch tests no name and takes what
        // is left, now "--platform", so a name added here without its own branch would be stored
        // as the platform file.
        static const char* const withValue[] = {"--size", "--frames",   "--input", "--screenshot", "--dump-tree",
                                                "--data", "--platform", "--clock", "--stage"};
        bool known = false;
        for (const char* name : withValue) {
            known = known || option == name;
        }
        if (!known) {
            *error = "unknown option \"" + option + "\"";
            return false;
        }
        // An empty value counts as missing. A following argument is taken as the value even when
        // it looks like an option: "--data --stats" sets the folder to "--stats".
        if (index + 1 >= argc || std::string(argv[index + 1]).empty()) {
            *error = option + " needs a value";
            return false;
        }
        // Steps onto the value here; the loop's own increment then steps past it.
        const std::string value = argv[++index];
        bool valid = true;
        // Filled by the branches whose value can be refused; the file and folder options leave
        // valid true and need no text.
        std::string expected;
        if (option == "--size") {
            valid = TextNumbers::parseSize(value, MAX_FRAME_SIDE, &options->width, &options->height);
            options->sizeGiven = true;
            expected = "WxH with sides from 1 to " + std::to_string(MAX_FRAME_SIDE);
        } else if (option == "--frames") {
            valid = TextNumbers::parseFrame(value, &options->frames);
            expected = "a frame count of at least 1";
        } else if (option == "--screenshot" || option == "--dump-tree") {
            RunnerOptions::FrameOutput output;
            valid = parseFrameOutput(value, &output);
            expected = "N:FILE with a frame number N of at least 1";
            (option == "--screenshot" ? options->screenshots : options->treeDumps).push_back(output);
        } else if (option == "--clock") {
            valid = TextNumbers::parseEpochSeconds(value, &options->clockStart);
            expected = "whole seconds since 1970 of at least 0";
        } else if (option == "--stage") {
            valid = TextNumbers::parseInt(value, 1, std::numeric_limits<int>::max(), &options->stage);
            expected = "a stage number of at least 1";
        } else if (option == "--input") {
            options->inputFile = value;
        } else if (option == "--data") {
            options->dataDir = value;
        } else {
            options->platformFile = value;
        }
        if (!valid) {
            *error = option + " \"" + value + "\": expected " + expected;
            return false;
        }
    }
    // Has to wait until the loop is over, since "--frames" may come after the outputs it limits.
    // With "--frames 100", an output at frame 100 passes and one at 101 is refused; without a
    // limit there is nothing to compare.
    if (options->frames != 0) {
        for (const auto* outputs : {&options->screenshots, &options->treeDumps}) {
            for (const FrameOutput& output : *outputs) {
                if (output.frame > options->frames) {
                    *error = "frame " + std::to_string(output.frame) + " of \"" + output.path +
                        "\" is after the last frame (" + std::to_string(options->frames) + ")";
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace platform
