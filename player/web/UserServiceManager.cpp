/*
 * Runs the login from request to notice: the answer is copied into the save data, saved, and then
 * announced to the observers. The observers are plain pointers that are not owned, so each must
 * leave the list before it dies.
 */
#include "player/web/UserServiceManager.h"

#include "core/DeviceUtils.h"
#include "player/data/UserDataManager.h"
#include "player/web/ServiceUserLoginRequest.h"
#include "player/web/ServiceUserLoginResponse.h"
#include "player/web/UserService.h"
#include "player/web/UserServiceObserver.h"

#include <algorithm>

UserServiceManager* UserServiceManager::getInstance()
{
    static UserServiceManager instance;
    return &instance;
}

void UserServiceManager::login()
{
    UserDataManager* userData = UserDataManager::getInstance();
    ServiceUserLoginRequest* request = ServiceUserLoginRequest::create(
        userData->getName(), zf::core::DeviceUtils::getCurrentLanguageCode(), userData->getCountryCode());
    if (request == nullptr) {
        return;
    }
    // Capturing this is sound because the instance is a function-local static that lives until
    // program exit. No failure callback is passed.
    UserService::postLogin(
        request,
        [this](ServiceUserLoginResponse* response) {
            // Storing comes first so that an observer reading the save data already finds the new
            // values.
            storeLogin(response);
            notifyLogin();
        },
        nullptr);
}

void UserServiceManager::storeLogin(const ServiceUserLoginResponse* response)
{
    UserDataManager* userData = UserDataManager::getInstance();
    // An empty string or a limit of 0 keeps the stored value: with "Ana" saved and "" answered,
    // the name stays "Ana".
    if (!response->getId().empty()) {
        userData->setId(response->getId());
    }
    if (!response->getName().empty()) {
        userData->setName(response->getName());
    }
    if (!response->getCountryCode().empty()) {
        userData->setCountryCode(response->getCountryCode());
    }
    if (response->getStageCreationLimit() != 0) {
        userData->setStageCreationLimit(response->getStageCreationLimit());
    }
    // The count and the ban flag are taken over as they come, so 0 and false overwrite too.
    userData->setPublishingStageCount(response->getPublishingStageCount());
    userData->mergePresents(response->getPresents());
    userData->setBanned(response->isBanned());
    userData->saveUserData();
}

void UserServiceManager::notifyLogin()
{
    // An observer that left the list during another one's notice is skipped.
    const std::vector<UserServiceObserver*> observers = _observers;
    // Walking the copy keeps the loop valid when a callback changes the list; an observer added
    // meanwhile waits for the next login.
    for (UserServiceObserver* observer : observers) {
        if (std::find(_observers.begin(), _observers.end(), observer) != _observers.end()) {
            observer->didFinishLogin();
        }
    }
}

void UserServiceManager::addObserver(UserServiceObserver* observer)
{
    _observers.push_back(observer);
}

void UserServiceManager::removeObserver(UserServiceObserver* observer)
{
    _observers.erase(std::remove(_observers.begin(), _observers.end(), observer), _observers.end());
}
