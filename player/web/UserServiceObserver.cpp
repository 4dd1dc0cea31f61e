/*
 * Takes a dying observer off the list, even if never added.
 */
#include "player/web/UserServiceObserver.h"

#include "player/web/UserServiceManager.h"

UserServiceObserver::~UserServiceObserver()
{
    UserServiceManager::getInstance()->removeObserver(this);
}
