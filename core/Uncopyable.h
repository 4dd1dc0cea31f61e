#pragma once

namespace zf {
namespace core {

// Empty base of managers and records that must not be copied.
class Uncopyable {
protected:
    Uncopyable() = default;
    ~Uncopyable() = default;

public:
    Uncopyable(const Uncopyable&) = delete;
    Uncopyable& operator=(const Uncopyable&) = delete;
};

} // namespace core
} // namespace zf
