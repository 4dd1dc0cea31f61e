#pragma once

#include "core/Uncopyable.h"

namespace zf {
namespace core {

// The core library's side of reward videos: what the platform can show now.
class AdManager : private Uncopyable {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/ad/AdManager";

    virtual ~AdManager() = default;

    // False also when the Java side does not answer.
    bool canShowVideo() const;

protected:
    AdManager() = default;
};

} // namespace core
} // namespace zf
