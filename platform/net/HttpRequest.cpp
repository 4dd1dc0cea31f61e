/*
 * Copies the request's body; null data empties it, whatever the length.
 */
#include "platform/net/HttpRequest.h"

namespace platform {

void HttpRequest::setRequestData(const char* data, std::size_t length)
{
    _data.assign(data, data + (data != nullptr ? length : 0));
}

} // namespace platform
