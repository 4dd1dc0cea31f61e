#pragma once

#include "core/Uncopyable.h"
#include "core/web/NetworkStatus.h"

#include <memory>
#include <vector>

namespace zf {
namespace core {

class NetworkStatusObserver;

// Whether the device has a network connection, asked of the Java side, and the
// observers told when it changes. The observers are not owned: each removes itself
// before it goes. Engine thread only, apart from getInstance.
class NetworkManager : private Uncopyable {
public:
    // Made on first use, which binds the Java side's change notice to this manager.
    static NetworkManager* getInstance();
    // For a new application: the next getInstance makes a manager bound to the Java side
    // present then. Engine thread only.
    static void destroyInstance();

    // Asks the Java side each time; 0 when it does not answer.
    Network::Status getCurrentStatus() const;
    // Adds the observer at the end unless it is already there.
    void addObserver(NetworkStatusObserver* observer);
    void removeObserver(NetworkStatusObserver* observer);
    // Tells every observer, in the order they were added.
    void informToObservers(Network::Status status);

private:
    NetworkManager();
    friend struct std::default_delete<NetworkManager>;
    ~NetworkManager() = default;

    std::vector<NetworkStatusObserver*> _observers;
};

} // namespace core
} // namespace zf
