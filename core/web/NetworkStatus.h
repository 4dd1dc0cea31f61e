#pragma once

namespace zf {
namespace core {

namespace Network {
// As the Java side reports it: 0 is no connection, any other value connected.
using Status = int;
} // namespace Network

} // namespace core
} // namespace zf
