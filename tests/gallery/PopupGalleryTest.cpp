// Every popup class of the game opened by the popup manager, pictured and pressed by touch.
#include "app/popup/ErrorPopup.h"
#include "app/popup/NetworkErrorPopup.h"
#include "app/popup/PlainTextPopup.h"
#include "app/popup/VideoAdErrorPopup.h"
#include "craft/editor/EditorSceneData.h"
#include "craft/editor/HandlingCraftPopup.h"
#include "craft/editor/StartCraftTutorialPopup.h"
#include "craft/play/BasicFolderLockedPopup.h"
#include "craft/play/CancelFavoriteConfirmPopup.h"
#include "craft/play/CraftFailToStartStagePopup.h"
#include "craft/play/CraftGameResultSceneData.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftObjectLimitErrorPopup.h"
#include "craft/play/CraftObjectLockedPopup.h"
#include "craft/play/CraftPublishConfirmPopup.h"
#include "craft/play/CraftPublishRetryPopup.h"
#include "craft/play/CraftSaveConfirmPopup.h"
#include "craft/play/CraftSaveRetryPopup.h"
#include "craft/play/CraftStageBanReportPopup.h"
#include "craft/play/CraftStageDetailBeginPopup.h"
#include "craft/play/CraftStageDetailEndPopup.h"
#include "craft/play/CraftStageNotExistPopup.h"
#include "craft/play/CraftUserInformationPopup.h"
#include "craft/play/DeleteStageConfirmPopup.h"
#include "craft/play/LimitCreateStagePopup.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/popup/FestivalProfilePopup.h"
#include "festival/popup/FestivalProgressPopup.h"
#include "festival/popup/FestivalTermOverPopup.h"
#include "festival/popup/FestivalUnlockAreaPopup.h"
#include "festival/popup/FestivalVersionUpPopup.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/StageData.h"
#include "game/system/Level.h"
#include "menu/MenuPopup.h"
#include "menu/UnlockAreaPopup.h"
#include "menu/VideoPopup.h"
#include "menu/notice/HouseAdPopup.h"
#include "menu/notice/InformationPopup.h"
#include "menu/notice/NotificationConfirmPopup.h"
#include "menu/notice/ReviewPopup.h"
#include "menu/notice/VersionUpPopup.h"
#include "menu/profile/CountrySelectPopup.h"
#include "menu/profile/GameCenterLoginPopup.h"
#include "menu/profile/ProfilePopup.h"
#include "menu/settings/SettingLanguagePopup.h"
#include "menu/settings/SettingPopup.h"
#include "menu/settings/ShowTutorialPopup.h"
#include "menu/settings/SupportPopup.h"
#include "pen/PenFactory.h"
#include "pen/hint/PenHintPopup.h"
#include "pen/shop/PenCategoryPopup.h"
#include "pen/shop/PenCoinShortagePopup.h"
#include "pen/shop/PenSelectPopup.h"
#include "pen/trial/PenChangePopup.h"
#include "pen/trial/PenTrialPopup.h"
#include "player/present/PresentData.h"
#include "player/present/PresentPopup.h"
#include "select/LevelSelectSceneData.h"
#include "service/share/SharePopup.h"
#include "tests/gallery/DerivedClasses.h"
#include "tests/gallery/GalleryFixture.h"
#include "tools/game_service/FestivalRoutes.h"

#include <rapidjson/document.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The sheets a scene loads while it runs, over which the popups it opens are shown.
using Sheets = std::function<std::vector<std::string>()>;

// The scene data is made only to be asked for its list of sheets. Nothing is loaded for the popup
// here: showEach passes the list to holdSheets.
std::vector<std::string> hubSheets()
{
    return LevelSelectSceneData::create(Folder::BASIC, LevelSelect::AREA_SELECT, stage::Index())
        ->getSpriteFramesFiles();
}

// One shown state of a popup class: the class, the state's name, how it is made and the
// sheets of the scene that opens it in the game.
struct Exhibit {
    // Must be spelled as the class is declared, without its namespace, because the coverage test
    // compares it with names read from the headers.
    std::string className;
    // Empty for a class shown in one state; otherwise it tells the entries of one class apart.
    std::string state;
    // A function and not a popup, so that the static tables can be built, and read by the coverage
    // test, without making a popup. showEach calls it once the sheets are loaded.
    std::function<Popup*()> make;
    // An entry that leaves this out is shown over the hub's sheets. It too is called only when the
    // exhibit's turn comes.
    Sheets sheets = hubSheets;

    // SharePopup with the state "large" gives SharePopup_large, and MenuPopup with no state gives
    // MenuPopup. inspect uses this as the screen's name, so an entry in knownFaults() for a popup
    // must use the same form.
    std::string name() const { return state.empty() ? className : className + "_" + state; }
};

const char* const STAGE_JSON = R"({"objects":[]})";

// Records made here differ only in status. The builder also serves as the user shown by
// CraftUserInformationPopup.
stage::remote::Information remoteStage(stage::remote::Status status)
{
    const player::Information builder("B", "Builder", "JP", 12, 340, 56);
    return stage::remote::Information("42", status, 120, false, false, 3600, 30, 90, STAGE_JSON, builder);
}

// The editor and test play sheets are both asked for with this private stage, while the result
// scene is given a published one.
StageData* ownStage()
{
    return StageData::create(remoteStage(stage::remote::PRIVATE), 0);
}

// Used by the publish popups and by PenChangePopup, which are shown over a test play and not over
// the hub.
std::vector<std::string> testPlaySheets()
{
    return CraftGameSceneData::create(ownStage(), Folder::MYSTAGE, craft::source::TEST_PLAY, false)
        ->getSpriteFramesFiles();
}

std::vector<std::string> editorSheets()
{
    return EditorSceneData::create(ownStage())->getSpriteFramesFiles();
}

std::vector<std::string> userStageResultSheets()
{
    // The played level is made while the play's sheets are loaded, as in the game.
    SpriteFrameManager* sheets = SpriteFrameManager::getInstance();
    // Added directly and not through holdSheets, because this sheet is needed only while the level
    // is made and must not stay loaded until releaseSheets.
    sheets->addSpriteFrames(sprite::OBJECTS);
    // Kept in a local so that the objects sheet can be taken away again before the list is
    // returned.
    const std::vector<std::string> files =
        CraftGameResultSceneData::create(Level::create(), GraphPaper::STANDARD, true,
                                         StageData::create(remoteStage(stage::remote::PUBLISHED), 0), Folder::PICKUP,
                                         craft::source::STAGE_SELECT)
            ->getSpriteFramesFiles();
    // Pairs with the add above. Without it the sheet would stay loaded for later exhibits and
    // could hide a frame that their own sheets lack.
    sheets->removeSpriteFrames(sprite::OBJECTS);
    return files;
}

std::vector<std::string> storyPlaySheets()
{
    // The stage index {0, 4} is the one PenTrialPopup's entry takes its trial pens from, so that
    // popup and its sheets belong to the same stage. Change both together.
    return GameSceneData::create(StageData::create({0, 4}), 0)->getSpriteFramesFiles();
}

// The hub's, with the pen shop's thumbnail sheets, over which the pen hints are opened.
std::vector<std::string> penShopSheets()
{
    // Starts from the hub's list and adds one thumbnail sheet for each showcase category, so a
    // category added to the factory is picked up without a change here.
    std::vector<std::string> sheets = hubSheets();
    for (const Category& category : PenFactory::getShowCaseCategories()) {
        sheets.push_back(SpriteFrameManager::getInstance()->getThumbPlistName(category.getIndex()));
    }
    return sheets;
}

// Parses the text that the game service's festival routes build for a pack, so the JSON layout is
// not repeated here.
FestivalPackData* festivalPack()
{
    rapidjson::Document document;
    document.Parse(game_service::FestivalRoutes::pack({"1", "2"}).c_str());
    return FestivalPackData::create(document);
}

// Stage ids count from 1 while the index passed along counts from 0: a count of 3 gives fest-1,
// fest-2 and fest-3 with indexes 0, 1 and 2.
platform::Vector<FestivalStageData*> festivalStages(int count)
{
    platform::Vector<FestivalStageData*> stages;
    for (int i = 0; i < count; ++i) {
        // A fresh record on each pass; only its id is changed before the stage is made from it.
        stage::remote::Information record = remoteStage(stage::remote::PUBLISHED);
        record.stageId = "fest-" + std::to_string(i + 1);
        stages.pushBack(FestivalStageData::create(record, i, 7, 0));
    }
    return stages;
}

// Three presents that differ only in their id, each marked as not yet received, so that the popup
// has a list to lay out.
PresentPopup::Presents presents()
{
    PresentPopup::Presents list;
    for (const char* id : {"p1", "p2", "p3"}) {
        rapidjson::Document document;
        // The joined string lives until this statement ends, which is long enough because Parse
        // copies the text it keeps.
        document.Parse(
            (std::string(R"({"id":")") + id + R"(","received":false,"item_pack":{"type":1,"amount":5}})").c_str());
        list.pushBack(PresentData::create(document));
    }
    return list;
}

zf::core::ShareContent shareContent()
{
    zf::core::ShareContent content;
    content.setText("A stage to try");
    content.setUrl("https://example.com/stage/42");
    return content;
}

// A plain layer of 600 by 300 given to the large share popup; the compact one is passed null for
// its preview.
platform::Node* sharePreview()
{
    auto* preview = platform::LayerColor::create(platform::Color4B(90, 160, 220, 255), 600, 300);
    return preview;
}

// The table is built on the first call and kept, so later calls return the same entries and their
// addresses stay valid. Building it makes no popup, because each entry holds only functions. The
// other exhibit tables work the same way.
const std::vector<Exhibit>& appExhibits()
{
    static const std::vector<Exhibit> exhibits = {
        {"ErrorPopup", "", [] { return ErrorPopup::create(ErrorPopup::GENERAL, nullptr); }},
        {"NetworkErrorPopup", "", [] { return NetworkErrorPopup::create(ErrorPopup::NETWORK, nullptr); }},
        {"VideoAdErrorPopup", "", [] { return VideoAdErrorPopup::create(ErrorPopup::VIDEO_AD, nullptr); }},
        {"PlainTextPopup", "", [] { return PlainTextPopup::create("Notice", "The text of a plain popup."); }},
        {"PresentPopup", "", [] { return PresentPopup::create(presents(), nullptr); }},
        {"SharePopup", "compact", [] { return SharePopup::create(shareContent(), nullptr, nullptr, true); }},
        {"SharePopup", "large", [] { return SharePopup::create(shareContent(), sharePreview(), nullptr, false); }},
    };
    return exhibits;
}

// Entries that end in editorSheets, testPlaySheets or userStageResultSheets name the scene their
// popup is opened from; the rest fall back to the hub's sheets. A popup given the wrong scene's
// sheets can be reported for missing sprite frames, or can pass with frames it would lack in the
// game.
const std::vector<Exhibit>& craftExhibits()
{
    static const std::vector<Exhibit> exhibits = {
        {"HandlingCraftPopup", "", [] { return HandlingCraftPopup::create(nullptr); }, editorSheets},
        {"StartCraftTutorialPopup", "", [] { return StartCraftTutorialPopup::create(nullptr); }, editorSheets},
        {"BasicFolderLockedPopup", "", [] { return BasicFolderLockedPopup::create(12, nullptr); }},
        {"CancelFavoriteConfirmPopup", "",
         [] { return CancelFavoriteConfirmPopup::create(remoteStage(stage::remote::PUBLISHED), nullptr); }},
        {"CraftFailToStartStagePopup", "",
         [] { return CraftFailToStartStagePopup::create(craft::deep_link::result::BAD_STAGE_ID, nullptr); }},
        {"CraftObjectLimitErrorPopup", "",
         [] { return CraftObjectLimitErrorPopup::create(ErrorPopup::OBJECT_LIMIT, nullptr); }},
        {"CraftObjectLockedPopup", "", [] { return CraftObjectLockedPopup::create(4); }, editorSheets},
        {"CraftPublishConfirmPopup", "", [] { return CraftPublishConfirmPopup::create(STAGE_JSON, false, nullptr); },
         testPlaySheets},
        {"CraftPublishRetryPopup", "", [] { return CraftPublishRetryPopup::create(STAGE_JSON, nullptr); },
         testPlaySheets},
        {"CraftSaveConfirmPopup", "", [] { return CraftSaveConfirmPopup::create(STAGE_JSON, nullptr); }, editorSheets},
        {"CraftSaveRetryPopup", "", [] { return CraftSaveRetryPopup::create(STAGE_JSON, nullptr); }, editorSheets},
        {"CraftStageBanReportPopup", "", [] { return CraftStageBanReportPopup::create(nullptr); }},
        {"CraftStageDetailBeginPopup", "",
         [] { return CraftStageDetailBeginPopup::create(remoteStage(stage::remote::PUBLISHED), nullptr); }},
        {"CraftStageDetailEndPopup", "",
         [] { return CraftStageDetailEndPopup::create(remoteStage(stage::remote::PUBLISHED), nullptr); },
         userStageResultSheets},
        {"CraftStageNotExistPopup", "", [] { return CraftStageNotExistPopup::create(nullptr); }},
        {"CraftUserInformationPopup", "",
         [] { return CraftUserInformationPopup::create(remoteStage(stage::remote::PUBLISHED).user, nullptr); }},
        {"DeleteStageConfirmPopup", "",
         [] { return DeleteStageConfirmPopup::create(remoteStage(stage::remote::PRIVATE), nullptr); }},
        {"LimitCreateStagePopup", "", [] { return LimitCreateStagePopup::create(LevelSelect::STAGE_SELECT, nullptr); }},
    };
    return exhibits;
}

// The unlock popup is given six stages, fest-1 to fest-6. These entries name no sheets, so they
// are all shown over the hub's.
const std::vector<Exhibit>& festivalExhibits()
{
    static const std::vector<Exhibit> exhibits = {
        {"FestivalProfilePopup", "", [] { return FestivalProfilePopup::create(nullptr); }},
        {"FestivalProgressPopup", "", [] { return FestivalProgressPopup::create(festivalPack(), 1); }},
        {"FestivalTermOverPopup", "", [] { return FestivalTermOverPopup::create(nullptr); }},
        {"FestivalUnlockAreaPopup", "", [] { return FestivalUnlockAreaPopup::create(festivalStages(6), nullptr); }},
        {"FestivalVersionUpPopup", "",
         [] { return FestivalVersionUpPopup::create(VersionUpPopup::FESTIVAL, nullptr); }},
    };
    return exhibits;
}

// VersionUpPopup and VideoPopup each appear twice, and the state sets the second entry's name
// apart. Two entries with the same name would hand inspect one screen name for two different
// pictures.
const std::vector<Exhibit>& menuExhibits()
{
    static const std::vector<Exhibit> exhibits = {
        {"CountrySelectPopup", "", [] { return CountrySelectPopup::create("JP", nullptr); }},
        {"GameCenterLoginPopup", "", [] { return GameCenterLoginPopup::create(nullptr); }},
        {"HouseAdPopup", "", [] { return HouseAdPopup::create("http://ads.example/a.png", nullptr); }},
        {"InformationPopup", "", [] { return InformationPopup::create("http://ads.example/b.png", nullptr); }},
        {"MenuPopup", "", [] { return MenuPopup::create(nullptr); }},
        {"NotificationConfirmPopup", "", [] { return NotificationConfirmPopup::create(nullptr); }},
        {"ProfilePopup", "", [] { return ProfilePopup::create(nullptr); }},
        {"ReviewPopup", "", [] { return ReviewPopup::create(nullptr); }},
        {"SettingLanguagePopup", "", [] { return SettingLanguagePopup::create(nullptr); }},
        {"SettingPopup", "", [] { return SettingPopup::create(nullptr); }},
        {"ShowTutorialPopup", "", [] { return ShowTutorialPopup::create(nullptr); }, storyPlaySheets},
        {"SupportPopup", "", [] { return SupportPopup::create(nullptr); }},
        {"UnlockAreaPopup", "", [] { return UnlockAreaPopup::create(3, nullptr); }},
        {"VersionUpPopup", "", [] { return VersionUpPopup::create(VersionUpPopup::NORMAL, nullptr); }},
        {"VersionUpPopup", "force", [] { return VersionUpPopup::create(VersionUpPopup::FORCE, nullptr); }},
        {"VideoPopup", "", [] { return VideoPopup::create(false, nullptr); }},
        {"VideoPopup", "recording", [] { return VideoPopup::create(true, nullptr); }},
    };
    return exhibits;
}

// Both PenCategoryPopup entries carry a state, because neither action is treated as the plain one.
const std::vector<Exhibit>& penExhibits()
{
    static const std::vector<Exhibit> exhibits = {
        {"PenCategoryPopup", "unlock",
         [] { return PenCategoryPopup::create(PenCategoryPopup::ActionType::UNLOCK, 3, nullptr); }},
        {"PenCategoryPopup", "acquire",
         [] { return PenCategoryPopup::create(PenCategoryPopup::ActionType::ACQUIRE, 3, nullptr); }},
        {"PenChangePopup", "", [] { return PenChangePopup::create(0, PenFactory::getOwnCategories(), nullptr); },
         testPlaySheets},
        {"PenCoinShortagePopup", "", [] { return PenCoinShortagePopup::create(nullptr); }},
        {"PenHintPopup", "", [] { return PenHintPopup::create(3, nullptr); }, penShopSheets},
        {"PenSelectPopup", "", [] { return PenSelectPopup::create(nullptr); }},
        {"PenTrialPopup", "",
         [] {
             // The trial categories are asked of the scene data when the popup is made, so they
             // follow what the stage offers and are not listed here.
             return PenTrialPopup::create(GameSceneData::create(StageData::create({0, 4}), 0)->getTrialPenCategories(),
                                          0, nullptr);
         },
         storyPlaySheets},
    };
    return exhibits;
}

// Exhibits share one scene within a test, so showEach has to leave it without popups or held
// sheets before the next one is made.
class PopupGalleryTest : public gallery_test::GalleryFixture {
protected:
    // Each popup opened alone on the plain scene, looked at once its opening is over.
    void showEach(const std::vector<Exhibit>& exhibits)
    {
        for (const Exhibit& exhibit : exhibits) {
            // Adds the exhibit's name to failures raised inside the loop, including those that
            // come from the helpers.
            SCOPED_TRACE(exhibit.name());
            // Must come before make: a frame looked up while the popup is being built has to be in
            // a loaded sheet, or inspect reports it as missing.
            holdSheets(exhibit.sheets());
            Popup* popup = exhibit.make();
            // A null popup ends showEach at once, so the exhibits after it are not shown. The
            // sheets still held are then released by TearDown.
            ASSERT_NE(popup, nullptr);
            popups()->open(popup, nullptr);
            // inspect measures where items lie on the screen and taps their centres, so the popup
            // must have come to rest first.
            runFor(0.8f);
            // This replaces the callbacks of the items it collects with ones that only record, so
            // its taps do not run the popup's own actions. Afterwards the popup is fit only for
            // closing. Missing frames are those gathered since the previous look.
            inspect(exhibit.name(), popup);
            popups()->closeAll();
            // Gives the closing time to finish before the sheets go, since a popup still on the
            // screen draws from them.
            runFor(0.8f);
            releaseSheets();
        }
    }
};

// Each table has its own test, so a popup that cannot be made stops only the rest of its own
// group, and each group starts from a newly set up fixture.
TEST_F(PopupGalleryTest, AppPlayerAndServicePopups)
{
    showEach(appExhibits());
}

TEST_F(PopupGalleryTest, CraftPopups)
{
    showEach(craftExhibits());
}

TEST_F(PopupGalleryTest, FestivalPopups)
{
    showEach(festivalExhibits());
}

TEST_F(PopupGalleryTest, MenuPopups)
{
    showEach(menuExhibits());
}

TEST_F(PopupGalleryTest, PenPopups)
{
    showEach(penExhibits());
}

// A popup class the sources gain must join the gallery; the bases are shown through theirs.
TEST(PopupGalleryCoverageTest, EveryPopupClassIsShown)
{
    // Only class names are read from the tables and neither make nor sheets is called, so this
    // test needs no fixture. Being a set, it holds VideoPopup once although the menu table lists
    // it twice.
    std::set<std::string> shown;
    // The list holds pointers because an initializer list cannot hold references. The tables are
    // static, so the pointers stay valid.
    for (const auto* exhibits :
         {&appExhibits(), &craftExhibits(), &festivalExhibits(), &menuExhibits(), &penExhibits()}) {
        for (const Exhibit& exhibit : *exhibits) {
            shown.insert(exhibit.className);
        }
    }
    // These classes are excused from having an entry of their own. A new class that only serves as
    // a base for other popups belongs here; one the player can see belongs in a table.
    const std::set<std::string> bases = {"ClosablePopup", "CraftConfirmPopup", "CraftStageDetailPopup", "PicturePopup"};
    // The names come from the game's headers and include indirect descendants, so a popup derived
    // from CraftConfirmPopup is found as well. A class that does not descend from ClosablePopup is
    // not asked for here.
    for (const std::string& popup : gallery_test::derivedClasses("ClosablePopup")) {
        if (bases.count(popup) == 0) {
            // An expectation and not an assertion, so that one run names all the classes still to
            // be added.
            EXPECT_EQ(shown.count(popup), 1u) << popup << " is not in the gallery";
        }
    }
}

} // namespace
