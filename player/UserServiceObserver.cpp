/*
 * Unregisters an observer from the manager singleton when it is destroyed.
 */
#include "player/UserServiceObserver.h"

#include "player/UserServiceManager.h"

UserServiceObserver::~UserServiceObserver() { UserServiceManager::getInstance()->removeObserver(this); }
