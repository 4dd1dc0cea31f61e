/*
 * Small inline helpers for the stage select code, covering eased motion, world positions and the
 * network error popup. They keep no state between calls.
 */
#pragma once

// Helpers shared by the files of StageSelectLayer; include them from those files only.

#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "core/PointUtils.h"
#include "platform/scene/Node.h"
#include "platform/scene/actions/EaseAction.h"

namespace stage_select_layer {

inline const zf::core::PointUtils::Margin FOLDER_BUTTON_MARGIN(40.0f, 18.0f);

inline platform::ActionInterval* easeOut(platform::ActionInterval* action)
{
    return platform::EaseAction::create(action, platform::EaseCurve::QuadraticOut);
}

inline platform::Vec2 screenPosition(platform::Node* node)
{
    // A node's position is relative to its parent, so the parent does the conversion. A node
    // without a parent gives its own position unchanged.
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                        : node->getPosition();
}

inline void openNetworkError()
{
    PopupManager::getInstance()->open(ErrorPopup::create(ErrorPopup::NETWORK, nullptr), nullptr);
}

} // namespace stage_select_layer
