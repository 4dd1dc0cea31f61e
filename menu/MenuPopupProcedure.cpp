/*
 * Maps each choice of the home menu to an action: opening another popup, opening a web page or
 * starting the video procedure. The settings and support popups get the two static handlers below
 * as their callbacks, which store and apply a switch or open a page or the mailer. The class holds
 * no state; the managers are fetched when a choice is made.
 */
#include "menu/MenuPopupProcedure.h"

#include "app/common/SoundManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "core/DeviceUtils.h"
#include "menu/MenuPopup.h"
#include "menu/MenuSettings.h"
#include "menu/VideoPopupProcedure.h"
#include "menu/notice/InformationPopupUtil.h"
#include "menu/profile/ProfilePopup.h"
#include "menu/settings/SupportMail.h"
#include "service/status/StatusManager.h"
#include "service/video/EveryplayManager.h"

// The invoker is not used, so the menu behaves the same wherever it is opened from.
void MenuPopupProcedure::process(InvokerType)
{
    // The lambda captures nothing, so it depends on no object that could be gone by the time of a
    // touch.
    PopupManager::getInstance()->open(
        MenuPopup::create([](MenuPopup*, MenuPopup::Choice choice) {
            PopupManager* popups = PopupManager::getInstance();
            switch (choice) {
            case MenuPopup::INFORMATION: {
                // Held in a local so that the id and the image address come from the same reading
                // of the status.
                const StatusData::Information information = StatusManager::getInstance()->getInformation();
                InformationPopupUtil::showInformationPopup(information.id, information.imageUrl, nullptr, nullptr);
                break;
            }
            case MenuPopup::PROFILE:
                popups->open(ProfilePopup::create(nullptr), nullptr);
                break;
            case MenuPopup::SETTING:
                popups->open(SettingPopup::create(onSettingSwitched), nullptr);
                break;
            case MenuPopup::SUPPORT:
                popups->open(SupportPopup::create(onSupportChosen), nullptr);
                break;
            case MenuPopup::TWITTER:
                zf::core::DeviceUtils::openUrl(menu_settings::TWITTER_PAGE_URL);
                break;
            case MenuPopup::FACEBOOK:
                zf::core::DeviceUtils::openUrl(menu_settings::FACEBOOK_PAGE_URL);
                break;
            case MenuPopup::EVERYPLAY:
                VideoPopupProcedure::process(VideoPopupProcedure::HOME_MENU, nullptr);
                break;
            }
        }),
        nullptr);
}

void MenuPopupProcedure::onSettingSwitched(SettingPopup*, SettingPopup::SettingType row, bool on)
{
    // Done before the switch and for every row, so a row with no immediate effect is stored as
    // well.
    UserDefaultUtil::setBoolForKey(SettingPopup::keyFromSettingType(row), on);
    switch (row) {
    case SettingPopup::TYPE_BGM:
        // The setting has two states only, so the volume is either full or zero.
        SoundManager::getInstance()->setBGMVolume(on ? 1.0f : 0.0f);
        break;
    case SettingPopup::TYPE_SE:
        SoundManager::getInstance()->setSEVolume(on ? 1.0f : 0.0f);
        break;
    case SettingPopup::TYPE_RECORDING:
        EveryplayManager::getInstance()->setAutoRecordingEnabled(on);
        break;
    // Nothing to apply at once for these two. They are listed so that the switch names each
    // handled row.
    case SettingPopup::TYPE_CLEAR_THUMBNAIL:
    case SettingPopup::TYPE_LANGUAGE:
        break;
    }
}

void MenuPopupProcedure::onSupportChosen(SupportPopup*, SupportPopup::Choice choice, const support::Type& type)
{
    switch (choice) {
    case SupportPopup::PRIVACY_POLICY:
        zf::core::DeviceUtils::openUrl(menu_settings::PRIVACY_POLICY_URL);
        break;
    case SupportPopup::AGREEMENT:
        zf::core::DeviceUtils::openUrl(menu_settings::USER_AGREEMENT_URL);
        break;
    case SupportPopup::MAIL:
        // The support type affects only the title; the body is built without it.
        zf::core::DeviceUtils::openMailer(menu_settings::SUPPORT_MAIL_ADDRESS, support::mail::title(type),
                                          support::mail::body());
        break;
    }
}
