/*
 * Checks the language files against the keys the game's code uses. A source scan yields the keys
 * written whole, the pieces of keys joined at run time and the popup types in use; families() then
 * lists the joined keys, taking names from the game's own tables where it can. codeKeys() merges
 * both once, and a piece that no family claims fails the test, so a new kind of built key cannot
 * go unnoticed. The other tests cover the scanner itself, the form of the language files and texts
 * left in English.
 */
#include "app/popup/ErrorPopup.h"
#include "app/popup/Popup.h"
#include "app/popup/VideoAdErrorPopup.h"
#include "core/StringUtils.h"
#include "core/localize/Language.h"
#include "menu/MenuPopup.h"
#include "platform/base/AutoreleasePool.h"
#include "player/present/PresentData.h"
#include "select/table/Folder.h"
#include "service/NotificationUtil.h"
#include "tests/res/lang/SourceKeyScan.h"
#include "tests/support/LangFile.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using zf::core::Language;

namespace {

// Source folders that hold no game text.
const std::set<std::string> NON_GAME_FOLDERS = {"bench", "cmake", "data", "platform", "res", "tests", "tools"};
// Files outside the game's folders whose texts a player sees as the game's own: the
// stand-alone user-stage service names the pickup groups it seeds, and the desktop's
// stand-ins of the Java side's screens name their captions.
const char* const OWN_TEXT_FILES[] = {"tools/game_service/StageServiceStore.cpp", "platform/desktop/StandInOverlay.cpp"};
// The files that declare and name the popup types.
const std::set<std::string> POPUP_TYPE_FILES = {"app/popup/Popup.h", "app/popup/Popup.cpp"};

// Asks for the name of every possible number instead of keeping a list, so a new popup type is
// found as soon as typeName knows it.
std::map<std::string, Popup::Type> popupTypesByName()
{
    std::map<std::string, Popup::Type> types;
    // Popup type numbers fit a byte.
    for (int number = 0; number < 256; ++number) {
        const auto type = static_cast<Popup::Type>(number);
        const std::string name = Popup::typeName(type);
        // An empty name marks a number that no popup type uses.
        if (!name.empty()) {
            types.emplace(name, type);
        }
    }
    return types;
}

std::set<std::string> namesOf(const std::map<std::string, Popup::Type>& types)
{
    std::set<std::string> names;
    for (const auto& entry : types) {
        names.insert(entry.first);
    }
    return names;
}

// The text keys of the presents the game ships in its data file.
std::set<std::string> authoredPresentKeys()
{
    std::ifstream in(std::string(PLINKORA_SOURCE_DIR) + "/data/src/present_data.json", std::ios::binary);
    rapidjson::Document document;
    document.Parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()).c_str());
    std::set<std::string> keys;
    // A missing file reads as empty text, which is a parse error too. The empty set then shows up
    // as the missing key PRESENT_TEXT_ID_welcome in the test of the code's keys.
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("presents") ||
        !document["presents"].IsArray()) {
        return keys;
    }
    for (const auto& entry : document["presents"].GetArray()) {
        const PresentData* present = PresentData::create(entry);
        // Only presents with a text of their own have a key made from their id.
        if (present != nullptr && present->getTextType() == PresentData::TEXT_OWN) {
            keys.insert("PRESENT_TEXT_ID_" + present->getPresentId());
        }
    }
    // No frame loop runs in these tests to empty the pool, so the presents created above are
    // released here. The keys are separate strings and outlive them.
    platform::AutoreleasePool::getInstance().drain();
    return keys;
}

// The keys the user-stage popups build from their type's prefix.
std::set<std::string> craftPlayKeys()
{
    std::set<std::string> keys = {"CRAFT_STAGE_DETAIL_POPUP_SHARE", "CRAFT_STAGE_DETAIL_POPUP_PLAY"};
    for (Popup::Type type :
         {Popup::CRAFT_SAVE_CONFIRM, Popup::CRAFT_SAVE_RETRY, Popup::CRAFT_PUBLISH_CONFIRM, Popup::CRAFT_PUBLISH_RETRY,
          Popup::DELETE_STAGE_CONFIRM, Popup::CANCEL_FAVORITE_CONFIRM, Popup::CRAFT_STAGE_BAN_REPORT}) {
        // For example, the type name CRAFT_SAVE_CONFIRM gives CRAFT_SAVE_CONFIRM_POPUP_DENY and
        // CRAFT_SAVE_CONFIRM_POPUP_ALLOW.
        keys.insert(Popup::typeName(type) + "_POPUP_DENY");
        keys.insert(Popup::typeName(type) + "_POPUP_ALLOW");
    }
    // These follow no common pattern of endings, so they are listed whole. A new text of this kind
    // has to be added by hand.
    for (const char* key : {"DELETE_STAGE_CONFIRM_POPUP_DESCRIPTION", "LIMIT_CREATE_STAGE_POPUP_DESCRIPTION",
                            "LIMIT_CREATE_STAGE_POPUP_YES", "LIMIT_CREATE_STAGE_POPUP_DELETE",
                            "BASIC_FOLDER_LOCKED_POPUP_CONDITION", "CRAFT_OBJECT_LOCKED_POPUP_CONDITION",
                            "CRAFT_OBJECT_LIMIT_ERROR_POPUP_DESCRIPTION", "CRAFT_STAGE_NOT_EXIST_POPUP_DESCRIPTION",
                            "CRAFT_STAGE_NOT_EXIST_POPUP_BACK", "CRAFT_FAIL_TO_START_STAGE_POPUP_RETRY",
                            "CRAFT_USER_INFORMATION_POPUP_TITLE", "CRAFT_USER_INFORMATION_POPUP_SHOW"}) {
        keys.insert(key);
    }
    return keys;
}

// Keys the code builds at run time from literal pieces, with the pieces it joins.
struct Family {
    // Written exactly as the scanner reports them. A piece is known by its text alone, whatever
    // file it stands in, so a further key built from a known piece such as "DENY" must be added to
    // the keys by hand.
    std::set<std::string> pieces;
    std::set<std::string> keys;
};

// Needs a finished scan, because the titles depend on the popup types it found. The types must be
// the map whose names the scan was given.
std::vector<Family> families(const SourceKeyScan& scan, const std::map<std::string, Popup::Type>& types)
{
    std::set<std::string> titles;
    // Only popups the code refers to need a title. at() finds each name, since the scan keeps no
    // name from outside the given set.
    for (const std::string& name : scan.popups()) {
        // The category popup's title says whether it unlocked or gave its pens.
        if (types.at(name) != Popup::PEN_CATEGORY) {
            titles.insert(Popup::titleKey(types.at(name)));
        }
    }
    std::set<std::string> errorTexts = {std::string(VideoAdErrorPopup::KEY_PREFIX) + "DESCRIPTION"};
    // Each kind of error popup with the popup type whose prefix its texts use.
    for (const auto& [kind, type] :
         {std::pair {ErrorPopup::GENERAL, Popup::ERROR}, std::pair {ErrorPopup::VIDEO_AD, Popup::VIDEO_AD_ERROR},
          std::pair {ErrorPopup::NETWORK, Popup::NETWORK_ERROR}, std::pair {ErrorPopup::OBJECT_LIMIT, Popup::ERROR}}) {
        // The prefix comes from the popup type and the number from the kind of error. GENERAL and
        // OBJECT_LIMIT share the prefix of ERROR, so they differ in their reason but have the same
        // ALLOW key, which the set holds once.
        const std::string prefix = Popup::typeName(type) + "_POPUP_";
        errorTexts.insert(prefix + "REASON_" + std::to_string(kind));
        errorTexts.insert(prefix + "ALLOW");
    }
    std::set<std::string> folderNames;
    // Takes the folders from the game's own table, so a new folder asks for its name in every
    // language without a change here.
    for (const auto& entry : Folder::CONFIG) {
        folderNames.insert(Folder::labelKey(entry.first));
    }
    std::set<std::string> reminders;
    for (const int days : NotificationUtil::REMINDER_DAYS) {
        // A reminder after 30 days gives LOCAL_NOTI_DAY30.
        reminders.insert("LOCAL_NOTI_DAY" + std::to_string(days));
    }
    std::set<std::string> menuCaptions;
    // Tries every byte value as popupTypesByName does; a number without a choice gives an empty
    // name.
    for (int number = 0; number < 256; ++number) {
        const std::string name = MenuPopup::stringFromChoice(static_cast<MenuPopup::Choice>(number));
        if (!name.empty()) {
            // The choice's name is put in upper case between the menu's prefix and "_BUTTON".
            menuCaptions.insert(Popup::typeName(Popup::MENU) + "_POPUP_" + zf::core::StringUtils::toupper(name) +
                                "_BUTTON");
        }
    }
    // The prompt's buttons, named by the prompt's own prefix.
    const std::string versionUp = Popup::typeName(Popup::VERSION_UP) + "_POPUP_";
    // The editor tutorial's two popups join their texts to their key prefixes.
    const std::string tutorialStart = Popup::typeName(Popup::START_CRAFT_TUTORIAL) + "_POPUP_";
    const std::string tutorialEnd = Popup::typeName(Popup::HANDLING_CRAFT) + "_POPUP_";
    // Each entry pairs pieces with the keys built from them. A piece may stand in several entries,
    // as "DENY" does, because erasing it twice does no harm. An entry with no pieces only adds
    // keys.
    return {
        {{"_POPUP_", "_POPUP_TITLE"}, titles},
        {{"DENY", "SCALING", "ROTATION"},
         {tutorialStart + "DENY", tutorialStart + "ALLOW", tutorialEnd + "SCALING", tutorialEnd + "ROTATION"}},
        {{"_BUTTON"}, menuCaptions},
        {{}, {versionUp + "DENY", versionUp + "ALLOW"}},
        {{"REASON_", "ALLOW", "VIDEO_AD_ERROR_POPUP_", "DESCRIPTION"}, errorTexts},
        {{"EMPTY"}, {Popup::typeName(Popup::PRESENT) + "_POPUP_EMPTY"}},
        {{"PRESENT_TEXT_", "EVENT_RANKING", "OPERATION"}, {"PRESENT_TEXT_EVENT_RANKING", "PRESENT_TEXT_OPERATION"}},
        {{"PRESENT_TEXT_ID_"}, authoredPresentKeys()},
        {{"STAGE_SELECT_FOLDER_NAME_"}, folderNames},
        {{"LOCAL_NOTI_DAY"}, reminders},
        {{"DENY", "ALLOW"},
         {"VERSION_UP_POPUP_DENY", "VERSION_UP_POPUP_ALLOW", "FESTIVAL_VERSION_UP_POPUP_DENY",
          "FESTIVAL_VERSION_UP_POPUP_ALLOW"}},
        {{"CHALLENGE"}, {"FESTIVAL_UNLOCK_AREA_POPUP_CHALLENGE"}},
        {{"BACK", "CONDITION", "CRAFT_STAGE_DETAIL_POPUP_", "DELETE", "DENY", "RETRY", "SHOW", "TITLE", "YES"},
         craftPlayKeys()},
    };
}

// Every key the game's code names, and the pieces of built keys no family here knows.
struct CodeKeys {
    // Holds the whole keys of the scan and the keys of all families.
    std::set<std::string> keys;
    // Maps each piece to a file that joins it, so that the failure message can say where to look.
    std::map<std::string, std::string> unknownPieces;
};

const CodeKeys& codeKeys()
{
    // The scan reads the whole source tree, so it runs once, on the first call, and later calls
    // share the result.
    static const CodeKeys found = [] {
        const auto types = popupTypesByName();
        SourceKeyScan scan(namesOf(types), POPUP_TYPE_FILES);
        scan.scanTree(PLINKORA_SOURCE_DIR, NON_GAME_FOLDERS);
        // These files lie in folders that the tree scan skips, so they are scanned one by one.
        // This has to happen before families() reads the popups and the pieces are copied.
        for (const char* file : OWN_TEXT_FILES) {
            std::ifstream in(std::string(PLINKORA_SOURCE_DIR) + "/" + file, std::ios::binary);
            scan.scan(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), file);
        }
        CodeKeys result;
        for (const auto& entry : scan.keys()) {
            result.keys.insert(entry.first);
        }
        // Begins with every piece found. Each family below strikes out its own, and what is left
        // over is unknown.
        result.unknownPieces = scan.fragments();
        for (const Family& family : families(scan, types)) {
            result.keys.insert(family.keys.begin(), family.keys.end());
            for (const std::string& piece : family.pieces) {
                result.unknownPieces.erase(piece);
            }
        }
        return result;
    }();
    return found;
}

// Walks the language numbers up to COUNT, so a language added to the game is tested without a
// change here.
std::vector<std::string> languageCodes()
{
    std::vector<std::string> codes;
    for (int number = 0; number < Language::COUNT; ++number) {
        codes.push_back(Language::stringFromType(static_cast<Language::Type>(number)));
    }
    return codes;
}

// Takes any container whose elements convert to std::string, and puts a comma between them for the
// failure messages.
template <typename Keys>
std::string joined(const Keys& keys)
{
    std::string text;
    for (const auto& key : keys) {
        text += (text.empty() ? "" : ", ") + std::string(key);
    }
    return text;
}

TEST(SourceKeyScanTest, FindsWholeKeysPiecesAndPopupsOutsideComments)
{
    // Expected results for one snippet; pieces are compared with the scanner's fragments.
    struct Case {
        const char* code;
        std::set<std::string> keys;
        std::set<std::string> pieces;
        std::set<std::string> popups;
    };
    // The snippets take one rule each or a few together: literals as localize arguments, bare
    // literals with an underscore, joined pieces, comments, a quote as a character literal, a raw
    // string and both ways of naming a popup type.
    const Case cases[] = {
        {R"(label(manager->localize("TITLE_TAP_TO_START"));)", {"TITLE_TAP_TO_START"}, {}, {}},
        {R"(localize( "CONDITION" ); use("CIRCLE"); x = "lower_case";)", {"CONDITION"}, {}, {}},
        {R"(done ? "GAME_RESULT_NEXT" : "GAME_RESULT_RETRY")", {"GAME_RESULT_NEXT", "GAME_RESULT_RETRY"}, {}, {}},
        {R"(localize("LOCAL_NOTI_DAY" + std::to_string(days)); prefix + "EMPTY"; "A_PREFIX_";)",
         {},
         {"LOCAL_NOTI_DAY", "EMPTY", "A_PREFIX_"},
         {}},
        {"// localize(\"IN_A_COMMENT\")\n/* \"BLOCK_COMMENT\" */ f('\"', \"AFTER_CHAR\");", {"AFTER_CHAR"}, {}, {}},
        {R"(const char* raw = R"x(RAW_KEY)x";)", {"RAW_KEY"}, {}, {}},
        {R"(open(Popup::MENU); ClosablePopup::SHARE; names("MENU_NAME", "PRESENT");)", {"MENU_NAME"}, {}, {"MENU"}},
        {"Type getType() const override { return PRESENT; }", {}, {}, {"PRESENT"}},
    };
    for (const Case& c : cases) {
        // A new scanner for each case, since results add up over calls. SHARE is a known type
        // here, so its absence from the results shows that ClosablePopup:: is not taken for
        // Popup::.
        SourceKeyScan scan({"MENU", "PRESENT", "SHARE"}, {});
        scan.scan(c.code, "case.cpp");
        std::set<std::string> keys;
        for (const auto& entry : scan.keys()) {
            keys.insert(entry.first);
        }
        std::set<std::string> pieces;
        for (const auto& entry : scan.fragments()) {
            pieces.insert(entry.first);
        }
        EXPECT_EQ(keys, c.keys) << c.code;
        EXPECT_EQ(pieces, c.pieces) << c.code;
        EXPECT_EQ(scan.popups(), c.popups) << c.code;
    }
    // In a file that declares the types, a mention of one is no use of the popup, and the literal
    // "MENU" is a type's name and not a key.
    SourceKeyScan declaring({"MENU"}, {"app/popup/Popup.cpp"});
    declaring.scan("{Popup::MENU, \"MENU\"}", "app/popup/Popup.cpp");
    EXPECT_TRUE(declaring.popups().empty());
    EXPECT_TRUE(declaring.keys().empty());
}

TEST(StringFilesTest, EveryLanguageFileReadsLineByLine)
{
    for (const std::string& code : languageCodes()) {
        const LangFile file = LangFile::read(code);
        // Without this check an absent file would pass the two below, as it has neither bad nor
        // repeated lines.
        EXPECT_FALSE(file.texts.empty()) << LangFile::path(code) << " is missing or empty";
        EXPECT_TRUE(file.badLines.empty()) << code << ".txt has lines the game cannot read: " << joined(file.badLines);
        EXPECT_TRUE(file.repeatedKeys.empty()) << code << ".txt repeats " << joined(file.repeatedKeys);
    }
}

TEST(StringFilesTest, EveryKeyTheCodeNamesIsInEveryLanguage)
{
    const CodeKeys& code = codeKeys();
    // A piece left over means that the keys built from it are not in the list, so the language
    // check below could not miss them.
    for (const auto& [piece, file] : code.unknownPieces) {
        ADD_FAILURE() << file << " builds a key from \"" << piece
                      << "\", which no family of this test knows: add the keys it builds";
    }
    // One key of each way the code names keys, so a scan that finds nothing fails.
    for (const char* key : {"TITLE_TAP_TO_START", "COMMON_CLOSE_BUTTON", "PRESENT_POPUP_TITLE", "PRESENT_POPUP_EMPTY",
                            "PRESENT_TEXT_ID_welcome", "ITEM_PACK_PEN", "LOCAL_NOTI_DAY30", "STANDIN_AD_VIDEO",
                            "STAGE_SELECT_FOLDER_NAME_MYSTAGE", "VIDEO_AD_ERROR_POPUP_DESCRIPTION"}) {
        // PRESENT_TEXT_ID_welcome has lower-case letters, which the scanner never accepts, so it
        // can come only from the present data.
        EXPECT_EQ(code.keys.count(key), 1u) << key;
    }
    for (const std::string& language : languageCodes()) {
        const LangFile file = LangFile::read(language);
        // Gathers every missing key of a language into one message instead of failing once per
        // key.
        std::vector<std::string> missing;
        for (const std::string& key : code.keys) {
            if (file.texts.count(key) == 0) {
                missing.push_back(key);
            }
        }
        EXPECT_TRUE(missing.empty()) << language << ".txt lacks " << joined(missing);
    }
}

TEST(StringFilesTest, NoLanguageKeepsTheEnglishTextWhereOthersTranslateIt)
{
    const auto english = LangFile::read("en").texts;
    // With no English texts the loops below would compare nothing and the test would pass.
    ASSERT_FALSE(english.empty());
    std::vector<std::pair<std::string, LangFile>> others;
    for (const std::string& code : languageCodes()) {
        if (code != "en") {
            others.emplace_back(code, LangFile::read(code));
        }
    }
    // For each key, the languages whose text equals the English one.
    std::map<std::string, std::vector<std::string>> keptBy;
    for (const auto& [key, text] : english) {
        for (const auto& [code, file] : others) {
            const auto found = file.texts.find(key);
            // A key the language lacks is not counted here; the test of the code's keys reports
            // those it needs.
            if (found != file.texts.end() && found->second == text) {
                keptBy[key].push_back(code);
            }
        }
    }
    // A symbol or a borrowed word that a fifth of the languages share may stay; a text
    // no language translates, or one only a few keep, is untranslated.
    std::map<std::string, std::vector<std::string>> copiesByLanguage;
    for (const auto& [key, codes] : keptBy) {
        // With 20 other languages, a text kept by 3 is reported since 15 is less than 20, one kept
        // by 4 may stay, and one kept by all 20 is reported. Multiplying by five avoids the
        // rounding of a division.
        if (codes.size() == others.size() || codes.size() * 5 < others.size()) {
            for (const std::string& code : codes) {
                copiesByLanguage[code].push_back(key);
            }
        }
    }
    // Turned round to go by language, so that each file at fault gives one failure listing all its
    // keys.
    for (const auto& [code, keys] : copiesByLanguage) {
        ADD_FAILURE() << code << ".txt keeps the English text of " << joined(keys);
    }
}

} // namespace
