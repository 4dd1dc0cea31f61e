/*
 * Parses the asset manifest, one entry per line, into lists of sounds and pictures. Each line is
 * cut into tokens, its first token decides between the two kinds, and the rest of a picture line
 * becomes a chain of drawing steps. Steps are only split into name, arguments and options here;
 * whether they make sense is found out when they are painted, which is why each keeps its line
 * number. The first bad line stops parsing with a ManifestError.
 */
#include "tools/assets/Manifest.h"

#include <cstdlib>
#include <set>
#include <sstream>

namespace assets {

namespace {

// Splits at blanks outside quotes. Quotes may open in the middle of a token and are dropped, so
// box="1, 2" becomes the single token box=1, 2. Carriage returns count as blanks, which lets files
// with Windows line ends parse alike.
std::vector<std::string> tokenize(const std::string& line, int lineNumber)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // Tested only where a token begins, so a '#' within one, as in fill=#abc, is kept and does
        // not start a comment.
        if (line[i] == '#') {
            break;
        }
        std::string token;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t' && line[i] != '\r'))) {
            if (line[i] == '"') {
                quoted = !quoted;
            } else if (quoted && line[i] == '\\' && i + 1 < line.size()) {
                // Inside quotes a backslash takes the next character literally, so an escaped
                // quote is added to the token without closing it.
                token += line[++i];
            } else {
                token += line[i];
            }
            ++i;
        }
        if (quoted) {
            // A quote must close on its own line, as each line is tokenized separately.
            throw ManifestError(lineNumber, "unterminated quote");
        }
        tokens.push_back(token);
    }
    return tokens;
}

// Reads "64x32" as 64 and 32. The outputs may already be written when it returns false, so they
// count only on true.
bool parseSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    // Rejects a missing side, as in "x32" or "64x", and the signs and blanks that atoi would
    // accept.
    if (x == std::string::npos || x == 0 || x + 1 == text.size() ||
        text.find_first_not_of("0123456789x") != std::string::npos) {
        return false;
    }
    width = std::atoi(text.substr(0, x).c_str());
    height = std::atoi(text.substr(x + 1).c_str());
    return width > 0 && height > 0 && width <= 4096 && height <= 4096;
}

// Entry names become paths under the output folder.
void checkStaysInside(const std::string& name, int line)
{
    // The test works on the text alone, so a harmless "a..b" is refused as well.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) {
        throw ManifestError(line, "name must stay inside the resource folder: " + name);
    }
}

float parseNumber(const std::string& text, int line, const char* what)
{
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The number must span the whole text, so "0.5x" is an error and not 0.5.
    if (text.empty() || end != text.c_str() + text.size()) {
        throw ManifestError(line, std::string("bad ") + what + " '" + text + "'");
    }
    return value;
}

// Groups the tokens from index first into steps separated by "|". In "rect 0 0 8 8 r=2 | circle 4
// 4 2" the first step gets four arguments and the option r, the second three arguments.
std::vector<DrawStep> parseSteps(const std::vector<std::string>& tokens, std::size_t first, int line)
{
    std::vector<DrawStep> steps;
    for (std::size_t i = first; i < tokens.size(); ++i) {
        if (tokens[i] == "|") {
            // Catches a leading bar and two in a row, since the step before the bar has no name
            // yet.
            if (steps.empty() || steps.back().name.empty()) {
                throw ManifestError(line, "empty drawing step");
            }
            steps.emplace_back();
            continue;
        }
        if (steps.empty()) {
            steps.emplace_back();
        }
        DrawStep& step = steps.back();
        step.line = line;
        const std::size_t equals = tokens[i].find('=');
        // The first token of a step is its name, whatever it contains. Later ones are options if
        // text precedes an '=', and a repeated option keeps its last value. Otherwise they are
        // arguments in the order written.
        if (step.name.empty()) {
            step.name = tokens[i];
        } else if (equals != std::string::npos && equals > 0) {
            step.options[tokens[i].substr(0, equals)] = tokens[i].substr(equals + 1);
        } else {
            step.arguments.push_back(tokens[i]);
        }
    }
    // A bar at the end of the line has already opened a new step, which is still nameless here and
    // is refused.
    if (steps.empty() || steps.back().name.empty()) {
        throw ManifestError(line, "no drawing steps");
    }
    return steps;
}

} // namespace

// The line goes into the message text and is also stored as a number for callers.
ManifestError::ManifestError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), _line(line)
{
}

Manifest Manifest::parse(const std::string& text)
{
    Manifest manifest;
    // Keys of the entries read so far, sounds and pictures together, for finding duplicates.
    std::set<std::string> names;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so reported numbers match the file
        // as seen in an editor.
        ++lineNumber;
        const std::vector<std::string> tokens = tokenize(line, lineNumber);
        if (tokens.empty()) {
            continue;
        }
        if (tokens[0] == "sound") {
            // The keyword, file, wave and volume take four tokens, so five guarantee at least one
            // note.
            if (tokens.size() < 5) {
                throw ManifestError(lineNumber, "a sound needs a file, a wave, a volume and notes");
            }
            SoundEntry sound;
            sound.file = tokens[1];
            sound.wave = tokens[2];
            sound.volume = parseNumber(tokens[3], lineNumber, "volume");
            sound.notes.assign(tokens.begin() + 4, tokens.end());
            sound.line = lineNumber;
            checkStaysInside(sound.file, lineNumber);
            const std::size_t dot = sound.file.rfind('.');
            // A name without a dot gets an empty extension and is refused below. The comparison is
            // case-sensitive, so ".OGG" is refused too.
            const std::string extension = dot == std::string::npos ? std::string() : sound.file.substr(dot);
            if (extension != ".ogg" && extension != ".wav") {
                throw ManifestError(lineNumber, "a sound file ends in .ogg or .wav: " + sound.file);
            }
            if (!names.insert("sound/" + sound.file).second) {
                throw ManifestError(lineNumber, "sound " + sound.file + " listed twice");
            }
            manifest.sounds.push_back(std::move(sound));
            continue;
        }
        if (tokens.size() < 4) {
            throw ManifestError(lineNumber, "expected <sheet> <frame> <w>x<h> <steps>");
        }
        PictureEntry picture;
        // The word "file" marks a picture without a sheet, stored as an empty sheet name.
        picture.sheet = tokens[0] == "file" ? std::string() : tokens[0];
        picture.name = tokens[1];
        picture.line = lineNumber;
        if (!parseSize(tokens[2], picture.width, picture.height)) {
            throw ManifestError(lineNumber, "bad size '" + tokens[2] + "'");
        }
        checkStaysInside(picture.name, lineNumber);
        // An empty sheet name is valid here, but checkStaysInside would refuse it.
        if (!picture.sheet.empty()) {
            checkStaysInside(picture.sheet, lineNumber);
        }
        // The key includes the sheet, so one frame name may appear in several sheets but only once
        // in each. insert reports false when the key is already there.
        if (!names.insert(picture.sheet + "/" + picture.name).second) {
            throw ManifestError(lineNumber, picture.name + " listed twice");
        }
        picture.steps = parseSteps(tokens, 3, lineNumber);
        manifest.pictures.push_back(std::move(picture));
    }
    return manifest;
}

} // namespace assets
