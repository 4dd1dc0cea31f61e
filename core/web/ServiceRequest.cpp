/*
 * Collects parameters as text in one map sorted by key and joins them into a query or form string
 * on demand. The addParam overloads write to the same map, so the last value for a key wins
 * whatever its type. The method is read when getRequestData runs, so setType may come before or
 * after the parameters.
 */
#include "core/web/ServiceRequest.h"

#include "core/web/NetworkUtils.h"

#include <new>

namespace zf {
namespace core {

namespace {

// Escapes the bytes that would split or join parameters in a form body.
std::string escapeFormSeparators(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        // The percent sign is escaped as well, so a value "%26" becomes "%2526" and decodes back
        // to the same text.
        case '%':
            escaped += "%25";
            break;
        case '&':
            escaped += "%26";
            break;
        case '=':
            escaped += "%3D";
            break;
        case '+':
            escaped += "%2B";
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}

} // namespace

ServiceRequest* ServiceRequest::create()
{
    auto* request = new (std::nothrow) ServiceRequest();
    return platform::autoreleaseIfInitialized(request, request != nullptr && request->init());
}

bool ServiceRequest::init()
{
    return true;
}

std::string ServiceRequest::getRequestData() const
{
    const bool isGet = _type == Type::GET;
    std::string data;
    for (const auto& [key, value] : _params) {
        // Pairs start with "&" and the return drops the first one: "&a=1&b=2" gives "a=1&b=2".
        data += '&';
        if (isGet) {
            data += key;
            data += '=';
            data += NetworkUtils::urlencode(value);
        } else {
            data += escapeFormSeparators(key);
            data += '=';
            data += escapeFormSeparators(value);
        }
    }
    return data.empty() ? data : data.substr(1);
}

void ServiceRequest::addParam(const std::string& key, const std::string& value)
{
    _params[key] = value;
}

void ServiceRequest::addParam(const std::string& key, const char* value)
{
    // Without this overload a string literal would convert to bool and be stored as "1". Null
    // becomes empty text.
    _params[key] = value != nullptr ? value : "";
}

void ServiceRequest::addParam(const std::string& key, int value)
{
    _params[key] = std::to_string(value);
}

void ServiceRequest::addParam(const std::string& key, float value)
{
    // Written with six decimals: 0.5 is stored as "0.500000".
    _params[key] = std::to_string(value);
}

void ServiceRequest::addParam(const std::string& key, bool value)
{
    _params[key] = value ? "1" : "0";
}

} // namespace core
} // namespace zf
