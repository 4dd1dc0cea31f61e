/*
 * Keeps one shared instance, built on the first getInstance() call.
 */
#include "select/standin/StatusManager.h"

StatusManager* StatusManager::getInstance()
{
    static StatusManager instance;
    return &instance;
}
