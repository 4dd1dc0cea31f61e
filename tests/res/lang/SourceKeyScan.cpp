/*
 * Finds text keys in C++ sources by a light scan of characters, not by parsing. scanTree hands
 * each file to scan, which blanks the comments, collects the string literals and sorts the
 * upper-case ones into whole keys and pieces of built keys by what stands around them. The blanked
 * code keeps its length, so the positions of the literals stay valid in it. A second pass over the
 * same code looks for popup types by pattern.
 */
#include "tests/res/lang/SourceKeyScan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <utility>
#include <vector>

namespace {

// The text is what stands between the quotes in the source, with escapes left as written.
struct Literal {
    std::string text;
    // The opening quote, and the place after the closing one.
    std::size_t begin;
    std::size_t end;
};

bool isIdentifierChar(char c)
{
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // may hold for non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Upper-case letters, digits and underscores, with at least one letter.
bool isUpperName(const std::string& text)
{
    // Keeps texts such as "123", "_" or the empty string from passing as names.
    bool letter = false;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            letter = true;
        } else if (!(c >= '0' && c <= '9') && c != '_') {
            return false;
        }
    }
    return letter;
}

// The code with its comments blanked out, and its string literals.
std::string stripComments(std::string code, std::vector<Literal>& literals)
{
    const std::size_t size = code.size();
    // Overwrites with spaces instead of erasing, and keeps line breaks, so that no later position
    // moves.
    const auto blank = [&code](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            if (code[i] != '\n') {
                code[i] = ' ';
            }
        }
    };
    std::size_t i = 0;
    while (i < size) {
        const char c = code[i];
        const char next = i + 1 < size ? code[i + 1] : '\0';
        if (c == '/' && next == '/') {
            // Without a further line break find gives npos, and the minimum turns that into the
            // end of the code.
            const std::size_t end = std::min(code.find('\n', i), size);
            blank(i, end);
            i = end;
        } else if (c == '/' && next == '*') {
            const std::size_t close = code.find("*/", i + 2);
            const std::size_t end = close == std::string::npos ? size : close + 2;
            blank(i, end);
            i = end;
        } else if (c == '"' && i > 0 && code[i - 1] == 'R' && (i < 2 || !isIdentifierChar(code[i - 2]))) {
            // A raw string has no escapes and ends only at its own delimiter: for R"x(RAW_KEY)x"
            // the closing text is )x" and the literal is RAW_KEY.
            const std::size_t open = code.find('(', i);
            if (open == std::string::npos) {
                break;
            }
            const std::string close = ")" + code.substr(i + 1, open - i - 1) + "\"";
            const std::size_t found = code.find(close, open);
            const std::size_t end = found == std::string::npos ? size : found + close.size();
            literals.push_back({code.substr(open + 1, std::min(found, size) - open - 1), i, end});
            i = end;
        } else if (c == '"' || (c == '\'' && (i == 0 || !isIdentifierChar(code[i - 1])))) {
            // Character literals are skipped here as well, so that '"' does not open a string. An
            // apostrophe after a letter or digit, as in 1'000, does not get here. An unclosed
            // quote ends at the line break.
            std::size_t j = i + 1;
            while (j < size && code[j] != c && code[j] != '\n') {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the literal. This can step past the end of the code, hence the minimum below.
                j += code[j] == '\\' ? 2 : 1;
            }
            const std::size_t end = std::min(j + 1, size);
            if (c == '"') {
                literals.push_back({code.substr(i + 1, std::min(j, size) - i - 1), i, end});
            }
            i = end;
        } else {
            ++i;
        }
    }
    return code;
}

// Comments are spaces by now, so a plus sign behind a comment is still found. The null character
// means that nothing comes before.
char previousNonSpace(const std::string& code, std::size_t position)
{
    while (position > 0) {
        const char c = code[--position];
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            return c;
        }
    }
    return '\0';
}

char nextNonSpace(const std::string& code, std::size_t position)
{
    for (; position < code.size(); ++position) {
        if (std::isspace(static_cast<unsigned char>(code[position])) == 0) {
            return code[position];
        }
    }
    return '\0';
}

// The literal is the first argument of a localize call.
bool isLocalizeArgument(const std::string& code, std::size_t begin)
{
    // Spaces and line breaks may stand between the parenthesis and the literal, but not between
    // the name and the parenthesis.
    static const std::string CALL = "localize(";
    std::size_t end = begin;
    while (end > 0 && std::isspace(static_cast<unsigned char>(code[end - 1])) != 0) {
        --end;
    }
    return end >= CALL.size() && code.compare(end - CALL.size(), CALL.size(), CALL) == 0;
}

} // namespace

SourceKeyScan::SourceKeyScan(std::set<std::string> popupTypeNames, std::set<std::string> typeFiles)
    : _popupTypeNames(std::move(popupTypeNames)), _typeFiles(std::move(typeFiles))
{
}

void SourceKeyScan::scanTree(const std::filesystem::path& root, const std::set<std::string>& skippedFolders)
{
    // Only folders are entered, so source files lying directly in the root are not scanned.
    for (const auto& folder : std::filesystem::directory_iterator(root)) {
        const std::string name = folder.path().filename().string();
        // The prefix test leaves out "build" and also names such as "build-debug". It applies to
        // the top-level folders alone.
        if (!folder.is_directory() || name.front() == '.' || name.rfind("build", 0) == 0 ||
            skippedFolders.count(name) != 0) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
                continue;
            }
            std::ifstream in(entry.path(), std::ios::binary);
            // The path is relative with forward slashes, the form in which the type files are
            // listed, so scan can match it on every platform.
            scan(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
                 std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
}

void SourceKeyScan::scan(const std::string& source, const std::string& file)
{
    std::vector<Literal> literals;
    const std::string code = stripComments(source, literals);
    for (const Literal& literal : literals) {
        const std::string& text = literal.text;
        if (!isUpperName(text)) {
            continue;
        }
        // A plus sign on either side, or an underscore at either end, marks a piece:
        // "LOCAL_NOTI_DAY" + days, prefix + "EMPTY", "A_PREFIX_". This is tested first, so a
        // joined popup type name is a piece too.
        if (previousNonSpace(code, literal.begin) == '+' || nextNonSpace(code, literal.end) == '+' ||
            text.front() == '_' || text.back() == '_') {
            _fragments.emplace(text, file);
        } else if (_popupTypeNames.count(text) == 0 &&
                   (text.find('_') != std::string::npos || isLocalizeArgument(code, literal.begin))) {
            // A single word such as "CONDITION" counts only inside localize(, since "CIRCLE"
            // elsewhere may be any constant. emplace keeps the first file that names a key.
            _keys.emplace(text, file);
        }
    }
    if (_typeFiles.count(file) == 0) {
        scanPopupReferences(code);
    }
}

void SourceKeyScan::scanPopupReferences(const std::string& code)
{
    // The character before may not belong to a longer name or scope, so ClosablePopup::SHARE does
    // not match.
    static const std::regex qualified(R"((?:^|[^A-Za-z0-9_:])Popup::([A-Z][A-Z0-9_]*))");
    // Catches a popup class that returns its own type unqualified from getType().
    static const std::regex ownType(R"(getType\(\)\s*const\s*override\s*\{\s*return\s+([A-Z][A-Z0-9_]*)\s*;)");
    for (const std::regex* pattern : {&qualified, &ownType}) {
        for (auto match = std::sregex_iterator(code.begin(), code.end(), *pattern); match != std::sregex_iterator();
             ++match) {
            // Drops other upper-case members of Popup that are not popup types.
            if (_popupTypeNames.count((*match)[1].str()) != 0) {
                _popups.insert((*match)[1].str());
            }
        }
    }
}
