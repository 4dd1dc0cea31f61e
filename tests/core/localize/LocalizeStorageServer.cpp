/*
 * Serves a map of objects over HTTP from a thread of its own and logs the keys asked for. The
 * server thread and the test share the map and the log, so both are used under one mutex. The
 * constructor returns once the server is running, so requests can follow at once.
 */
#include "tests/core/localize/LocalizeStorageServer.h"

#include <httplib.h>

#include <stdexcept>

namespace {
constexpr const char* BUCKET_PATH = "/bucket/";
}

LocalizeStorageServer::LocalizeStorageServer() : _server(std::make_unique<httplib::Server>())
{
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // 8 is the length of BUCKET_PATH: "/bucket/4/list.json" becomes "4/list.json". Other paths
        // are kept whole.
        const std::string key = request.path.rfind(BUCKET_PATH, 0) == 0 ? request.path.substr(8) : request.path;
        std::lock_guard<std::mutex> lock(_mutex);
        // Logged before the lookup, so requests that end in 404 are recorded too.
        _requests.push_back(key);
        const auto found = _objects.find(key);
        if (found == _objects.end()) {
            response.status = 404;
            return;
        }
        response.set_content(found->second, "application/octet-stream");
    });
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port < 0) {
        throw std::runtime_error("cannot bind a loopback port");
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

LocalizeStorageServer::~LocalizeStorageServer()
{
    // Must come before join, because the thread ends only when listening stops.
    _server->stop();
    _thread.join();
}

std::string LocalizeStorageServer::bucketUrl() const
{
    return "http://127.0.0.1:" + std::to_string(_port) + BUCKET_PATH;
}

void LocalizeStorageServer::put(const std::string& objectKey, const std::string& content)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _objects[objectKey] = content;
}

std::vector<std::string> LocalizeStorageServer::requests() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

void LocalizeStorageServer::clearRequests()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _requests.clear();
}
