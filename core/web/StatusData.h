#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <rapidjson/document.h>

namespace zf {
namespace core {

// Base of the game's status data, read from the parsed status file.
class StatusData : public platform::Ref, private Uncopyable {
public:
    ~StatusData() override = 0;

    // False when the document holds a parse error; subclasses read their sections after this.
    virtual bool init(const rapidjson::Document& document);

protected:
    StatusData() = default;
};

} // namespace core
} // namespace zf
