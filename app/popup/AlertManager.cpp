/*
 * Guards alerts with one flag: it is set before the layer starts, and the layer's closed callback
 * clears it, so the next alert can show.
 */
#include "app/popup/AlertManager.h"

#include "app/popup/AlertLayer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

AlertManager* AlertManager::getInstance()
{
    static AlertManager instance;
    return &instance;
}

void AlertManager::alert(AlertLayer* layer)
{
    platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    if (showing || layer == nullptr || scene == nullptr) {
        return;
    }
    showing = true;
    scene->addChild(layer);
    layer->alert([this] { onAlertClosed(); });
}
