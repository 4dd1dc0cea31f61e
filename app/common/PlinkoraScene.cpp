#include "app/common/PlinkoraScene.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/PlinkoraSceneData.h"
#include "app/popup/PopupManager.h"

PlinkoraScene::~PlinkoraScene() = default;

void PlinkoraScene::onExit()
{
    zf::core::Scene::onExit();
    // A scene leaving as the director goes must not make a manager, whose cover would make a new director.
    if (PopupManager* popups = PopupManager::getExistingInstance()) {
        popups->closeAllOf(this);
    }
}

bool PlinkoraScene::init()
{
    return init(static_cast<PlinkoraSceneData*>(nullptr));
}

bool PlinkoraScene::initWithPhysics()
{
    return initWithPhysics(static_cast<PlinkoraSceneData*>(nullptr));
}

bool PlinkoraScene::init(PlinkoraSceneData* data)
{
    return zf::core::Scene::init(data) && initialize();
}

bool PlinkoraScene::initWithPhysics(PlinkoraSceneData* data)
{
    return zf::core::Scene::initWithPhysics(data) && initialize();
}

bool PlinkoraScene::initialize()
{
    AnalyticsUtil::sendScreen(getScreenType(), 0, "");
    return true;
}
