/*
 * Copies the body by range, so an empty vector gives empty text.
 */
#include "core/web/ServiceResponse.h"

namespace zf {
namespace core {

bool ServiceResponse::init(const std::vector<char>& body)
{
    _data.assign(body.begin(), body.end());
    return true;
}

} // namespace core
} // namespace zf
