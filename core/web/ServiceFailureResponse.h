#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

namespace zf {
namespace core {

// Why a web exchange failed: an HTTP status outside 200 to 299, the client's code
// for an exchange without an answer (0), or a code of the service layer (-1: the
// body could not be read; -2: no request was given).
class ServiceFailureResponse : public platform::Ref, private Uncopyable {
public:
    static constexpr int UNREADABLE_BODY = -1;
    static constexpr int NO_REQUEST = -2;

    static ServiceFailureResponse* create(int statusCode);
    ~ServiceFailureResponse() override = default;

    int getStatusCode() const { return _statusCode; }

private:
    explicit ServiceFailureResponse(int statusCode) : _statusCode(statusCode) {}

    int _statusCode;
};

} // namespace core
} // namespace zf
