/*
 * Builds the template picker and its two ways out. After create has stored the data, initialize
 * lays out the paper, the menu with the back button, the title and a table in the space below it.
 * The table's listener sends card taps to onStageSelected, which replaces this scene with the
 * editor, and new cells to onCellCreated, which hands them to the tutorial. The back button and
 * the Android back key both lead to backToLevelSelect, and the tutorial manager can block either
 * way out.
 */
#include "craft/editor/CraftTemplateSelectScene.h"

#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardExpand.h"
#include "app/transition/TransitionCardTurnBack.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "core/localize/LocalizeManager.h"
#include "core/scene/SceneManager.h"
#include "craft/editor/CraftTemplateSelectSceneData.h"
#include "craft/editor/CraftTemplateTable.h"
#include "craft/editor/CraftTutorialManager.h"
#include "craft/editor/EditorScene.h"
#include "craft/editor/EditorSceneData.h"
#include "craft/service/StageCraftManager.h"
#include "game/scene/StageData.h"
#include "game/system/Level.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TableViewCell.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "select/StageDataUtil.h"
#include "ui/GraphPaper.h"
#include "ui/LevelCard.h"
#include "ui/menu/Button.h"

#include <new>

using zf::core::PointUtils;

const platform::Color3B CraftTemplateSelectScene::TEXT_GREY(87, 85, 84);

namespace {
constexpr float TITLE_FONT_SIZE = 50.0f;
constexpr float TITLE_MARGIN = 50.0f;
constexpr float BACK_MARGIN = 30.0f;
constexpr auto TEMPLATE_SCREEN = analytics::screen::CRAFT_EDITOR;
} // namespace

CraftTemplateSelectScene* CraftTemplateSelectScene::create(CraftTemplateSelectSceneData* data)
{
    auto* scene = new (std::nothrow) CraftTemplateSelectScene();
    if (scene != nullptr && data != nullptr) {
        // Retained before init runs, so the scene owns a reference to its data from the start; the
        // destructor releases it.
        platform::assignRetained(scene->_data, data);
    }
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && data != nullptr && scene->init(data));
}

CraftTemplateSelectScene::~CraftTemplateSelectScene()
{
    platform::safeRelease(_data);
}

analytics::screen::Type CraftTemplateSelectScene::getScreenType() const
{
    return TEMPLATE_SCREEN;
}

bool CraftTemplateSelectScene::initialize()
{
    if (!PlinkoraScene::initialize()) {
        return false;
    }
    const platform::Size size = getContentSize();
    // The scene opens without the paper, the back button or the title if one cannot be made, while
    // a missing menu, listener or table makes initialisation fail.
    if (GraphPaper* paper = GraphPaper::create(size)) {
        addChild(paper);
    }
    platform::Menu* menu = platform::Menu::create();
    platform::Sprite* backFace = platform::Sprite::createWithSpriteFrameName("game_btn_back.png");
    if (menu == nullptr) {
        return false;
    }
    menu->setContentSize(size);
    menu->setPosition(platform::Vec2::ZERO);
    addChild(menu);
    if (Button* back =
            backFace != nullptr ? Button::create(backFace, [this](platform::Ref*) { backToLevelSelect(); }) : nullptr) {
        back->setColor(TEXT_GREY);
        back->setPosition(PointUtils::pointToParent(back, menu, PointUtils::HPos::LEFT, PointUtils::VPos::TOP,
                                                    PointUtils::Margin(BACK_MARGIN)));
        menu->addChild(back);
    }
    platform::Label* title = zf::core::LabelUtils::createLabel(
        zf::core::LocalizeManager::getInstance()->localize("CRAFT_TEMPLATE_TITLE"), TITLE_FONT_SIZE, TEXT_GREY);
    // Without a title the table takes the full height.
    float tableHeight = size.height;
    if (title != nullptr) {
        title->setPosition(PointUtils::pointToParent(title, this, PointUtils::HPos::CENTER, PointUtils::VPos::TOP,
                                                     PointUtils::Margin(0.0f, TITLE_MARGIN)));
        addChild(title);
        // Puts the table's top one title height below the title's centre. With a scene 960 high
        // and a title 60 high centred at 880, this is 960 - (60 + 960 - 880) = 820, which leaves
        // 30 below the title's lower edge at 850.
        tableHeight = size.height - (title->getContentSize().height + size.height - title->getPositionY());
    }
    CraftTemplateTable::EventListener* listener = CraftTemplateTable::EventListener::create();
    if (listener == nullptr) {
        return false;
    }
    // Both callbacks hold a bare pointer to this scene, so they must not run after it is gone.
    listener->onStageSelected = [this](LevelCard* card) { onStageSelected(card); };
    listener->onCellCreated = [this](platform::TableViewCell* cell) { onCellCreated(cell); };
    _table = CraftTemplateTable::create(platform::Size(size.width, tableHeight), listener);
    if (_table == nullptr) {
        return false;
    }
    _table->setPosition(platform::Vec2::ZERO);
    addChild(_table);
    return true;
}

void CraftTemplateSelectScene::onStageSelected(LevelCard* card)
{
    // The tutorial manager may refuse a card, and the tap then does nothing.
    if (card == nullptr || !CraftTutorialManager::getInstance()->isRightStageTouched(card)) {
        return;
    }
    // The number of own stages goes into the new stage's data: with three own stages, 3 is passed.
    // A new StageData is made from the template's information, so the card's own data is not
    // handed to the editor.
    const int ownStages = static_cast<int>(StageCraftManager::getInstance()->getStages(Folder::MYSTAGE).size());
    StageData* stage = StageData::create(card->getStageData()->getRemoteInformation(), ownStages);
    EditorScene* editor = stage != nullptr ? EditorScene::create(EditorSceneData::create(stage)) : nullptr;
    if (editor == nullptr) {
        return;
    }
    // Must come before replaceScene: the transition is created from a duration and a scene alone,
    // so the card and the level have to be set beforehand.
    TransitionCardExpand::setInfo(card, editor->getLevel());
    zf::core::SceneManager::getInstance()->replaceScene(
        editor, zf::core::SceneTransitionData(EDITOR_TRANSITION_SECONDS, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardExpand::create(duration, scene));
        }));
}

void CraftTemplateSelectScene::onCellCreated(platform::TableViewCell* cell)
{
    CraftTutorialManager::getInstance()->showTutorialMask(cell, this);
}

void CraftTemplateSelectScene::onAndroidBackKeyTouched()
{
    // Popups get the key first; when one takes it, the scene stays.
    if (PopupManager::getInstance()->informAndroidBackKeyEvent()) {
        return;
    }
    backToLevelSelect();
}

void CraftTemplateSelectScene::backToLevelSelect()
{
    // Checked here and not in the callers, so the button and the key obey the same rule.
    if (CraftTutorialManager::getInstance()->isTutorialNeeded()) {
        return;
    }
    StageData* focus = StageDataUtil::getDefaultStageData(Folder::MYSTAGE);
    // Without a default stage the hub still opens, on a default-built index.
    const stage::Index index = focus != nullptr ? focus->getIndex() : stage::Index();
    LevelSelectScene* hub =
        LevelSelectScene::create(LevelSelectSceneData::create(Folder::MYSTAGE, LevelSelect::STAGE_SELECT, index));
    // If the hub cannot be made, the picker stays on screen.
    if (hub == nullptr) {
        return;
    }
    zf::core::SceneManager::getInstance()->replaceScene(
        hub, zf::core::SceneTransitionData(BACK_TRANSITION_SECONDS, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardTurnBack::create(duration, scene));
        }));
}
