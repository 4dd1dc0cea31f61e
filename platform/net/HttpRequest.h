#pragma once

#include "platform/base/Ref.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class HttpClient;
class HttpResponse;

// One web request. Created with new (count 1); the client keeps its own
// reference from send until the response callback has run.
class HttpRequest : public Ref {
public:
    // The numbers are the game's method numbers.
    enum class Type { GET = 0, POST = 1, PUT = 2, DELETE = 3 };
    using ResponseCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

    HttpRequest() = default;

    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }

    // The body, sent byte for byte (NULs included) by POST, PUT and DELETE.
    void setRequestData(const char* data, std::size_t length);
    const std::vector<char>& getRequestData() const { return _data; }

    // Runs on the engine thread, once, with the response.
    void setResponseCallback(ResponseCallback callback) { _callback = std::move(callback); }
    const ResponseCallback& getResponseCallback() const { return _callback; }

private:
    std::string _url;
    Type _type = Type::GET;
    std::vector<char> _data;
    ResponseCallback _callback;
};

} // namespace platform
