#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <string>
#include <vector>

namespace zf {
namespace core {

// Base of every typed answer: keeps the body byte for byte, NULs included.
// Subclasses give themselves a create(body) and may decode in init.
class ServiceResponse : public platform::Ref, private Uncopyable {
public:
    ~ServiceResponse() override = default;

    virtual bool init(const std::vector<char>& body);

    std::string getData() const { return _data; }

protected:
    ServiceResponse() = default;

private:
    std::string _data;
};

} // namespace core
} // namespace zf
