/*
 * Handles presents by their ids: it merges a server list with a local one without storing the
 * result, and lists, adds and receives those kept by UserDataManager. giveItem only changes the
 * balance or the owned categories in the user data, so the methods that call it do the saving.
 */
#include "player/present/PresentManager.h"

#include "player/data/UserDataManager.h"
#include "player/present/ItemPackCoin.h"
#include "player/present/ItemPackPen.h"
#include "player/present/PresentData.h"

#include <algorithm>

namespace {

bool holdsId(const PresentManager::Presents& presents, const std::string& presentId)
{
    return std::any_of(presents.begin(), presents.end(),
                       [&presentId](const PresentData* present) { return present->getPresentId() == presentId; });
}

} // namespace

PresentManager* PresentManager::getInstance()
{
    static PresentManager instance;
    return &instance;
}

// Example: with local A open, B and C received, and a server list of B and D, the result is A, the
// local B, then D.
PresentManager::Presents PresentManager::mergePresents(const Presents& local, const Presents& server) const
{
    Presents merged;
    for (PresentData* present : local) {
        // A received present stays while the server lists it; without it the second loop of a
        // later merge would add the server's copy as new.
        if (!present->isReceived() || holdsId(server, present->getPresentId())) {
            merged.pushBack(present);
        }
    }
    for (PresentData* present : server) {
        if (!holdsId(local, present->getPresentId())) {
            merged.pushBack(present);
        }
    }
    return merged;
}

PresentManager::Presents PresentManager::getReceivablePresents() const
{
    Presents receivable;
    for (PresentData* present : UserDataManager::getInstance()->getPresents()) {
        if (!present->isReceived()) {
            receivable.pushBack(present);
        }
    }
    return receivable;
}

bool PresentManager::receivePresent(const std::string& presentId)
{
    UserDataManager* userData = UserDataManager::getInstance();
    const Presents& presents = userData->getPresents();
    const auto found = std::find_if(presents.begin(), presents.end(), [&presentId](const PresentData* present) {
        return present->getPresentId() == presentId;
    });
    if (found == presents.end() || (*found)->isReceived()) {
        return false;
    }
    // The flag and the item are both changed before the one save, so that save does not hold one
    // without the other.
    userData->prepareTransaction();
    (*found)->setReceived(true);
    giveItem(*found);
    userData->saveUserData();
    return true;
}

void PresentManager::addPresent(PresentData* present)
{
    UserDataManager* userData = UserDataManager::getInstance();
    if (present == nullptr || holdsId(userData->getPresents(), present->getPresentId())) {
        return;
    }
    userData->addPresent(present);
    userData->saveUserData();
}

// Does not look at the received flag, so a second call for a coin present adds the coins again.
void PresentManager::giveItemToUser(const PresentData* present)
{
    giveItem(present);
    UserDataManager::getInstance()->saveUserData();
}

void PresentManager::giveItem(const PresentData* present)
{
    const ItemPack* pack = present->getItemPack();
    switch (pack->getType()) {
    case item::pack::COIN:
        UserDataManager::getInstance()->addCoin(static_cast<const ItemPackCoin*>(pack)->getAmount());
        break;
    case item::pack::PEN:
        UserDataManager::getInstance()->ownCategory(static_cast<const ItemPackPen*>(pack)->getCategory());
        break;
    }
}
