#pragma once

#include "core/Uncopyable.h"
#include "player/data/UserData.h"

#include <string>

class PresentData;

// The player's present box: merging the server's presents, listing and receiving.
class PresentManager : private zf::core::Uncopyable {
public:
    using Presents = UserData::Presents;

    static PresentManager* getInstance();

    // The local presents that are not received or that the server still lists (the
    // local objects), then the server's presents with an id new to the local list.
    Presents mergePresents(const Presents& local, const Presents& server) const;
    // The player's presents not yet received, in order.
    Presents getReceivablePresents() const;
    // Marks the player's first present with the id received and gives its item, in
    // one save; false when there is none or it was received before.
    bool receivePresent(const std::string& presentId);
    // Appends the present unless one with its id is there, and saves.
    void addPresent(PresentData* present);
    // Gives the present's item (coins or a pen category) and saves; the received flag is untouched.
    void giveItemToUser(const PresentData* present);

private:
    PresentManager() = default;

    static void giveItem(const PresentData* present);
};
