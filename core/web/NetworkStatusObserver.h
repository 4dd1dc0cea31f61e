#pragma once

#include "core/web/NetworkStatus.h"

namespace zf {
namespace core {

// Told of every change of the network status, on the engine thread. It must not add
// or remove observers from inside didChangeStatus.
class NetworkStatusObserver {
public:
    virtual ~NetworkStatusObserver() = default;
    virtual void didChangeStatus(Network::Status status) = 0;
};

} // namespace core
} // namespace zf
