/*
 * Holds what the title's openings share: choosing the class for an opening type, filling the
 * window, and the closing invitation to tap. A derived opening calls showTapToStart when its final
 * picture is up, which also starts the music.
 */
#include "app/OpeningAnimation.h"

#include "app/CommonOpeningAnimation.h"
#include "app/LocalizeManager.h"
#include "app/SoundManager.h"
#include "core/localize/LabelUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/text/Label.h"

#include <functional>
#include <map>

OpeningAnimation* OpeningAnimation::create(title_opening::Type type)
{
    // A new opening type needs an entry here; without one, create returns null and the caller has
    // to cope with that.
    static const std::map<title_opening::Type, std::function<OpeningAnimation*()>> makers = {
        {title_opening::COMMON, [] { return CommonOpeningAnimation::create(); }},
    };
    auto found = makers.find(type);
    return found == makers.end() ? nullptr : found->second();
}

bool OpeningAnimation::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(platform::Director::getInstance()->getWinSize());
    return true;
}

void OpeningAnimation::showTapToStart()
{
    const platform::Size& size = getContentSize();
    platform::Label* label
        = zf::core::LabelUtils::createLabel(LocalizeManager::getInstance()->localize("TITLE_TAP_TO_START"),
                                            TAP_TO_START_FONT_SIZE, platform::Color3B(166, 166, 166));
    if (label != nullptr) {
        // Starts invisible so that the first fade-in has something to do. One blink takes 0.5 +
        // 0.3 + 0.5 + 0.3 = 1.6 seconds.
        label->setOpacity(0);
        label->setPosition(platform::Vec2(size.width / 2.0f, size.height / 3.0f));
        addChild(label);
        label->runAction(platform::RepeatForever::create(
            platform::Sequence::create(platform::FadeIn::create(0.5f), platform::DelayTime::create(0.3f),
                                       platform::FadeOut::create(0.5f), platform::DelayTime::create(0.3f))));
    }
    // Outside the check, so the music starts even when the label could not be made.
    SoundManager::getInstance()->playBGM(Sound::BGM::MAIN);
}
