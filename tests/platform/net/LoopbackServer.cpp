/*
 * Runs an HTTPS server on its own thread and logs each request that reaches a route. Handlers run
 * on the server's threads while the test reads the log, so one mutex guards both the log and the
 * release flag. The constructor registers the routes, binds, starts the thread and waits until the
 * server runs; the destructor lets held requests go before it stops the server and joins.
 */
#include "tests/platform/net/LoopbackServer.h"

#include <httplib.h>

#include <stdexcept>

LoopbackServer::LoopbackServer(const std::string& certificateFile, const std::string& keyFile)
    : _server(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str()))
{
    if (!_server->is_valid()) {
        throw std::runtime_error("cannot load " + certificateFile);
    }
    auto echo = [this](const httplib::Request& request, httplib::Response& response) {
        // Logged before the answer is filled in, so a client that has its response finds the
        // request in received().
        record({request.method, request.target, request.body, request.get_header_value("Content-Type"),
                request.ssl != nullptr && SSL_session_reused(request.ssl) == 1});
        response.set_content(request.method == "GET" ? request.target : request.body, "application/octet-stream");
    };
    _server->Get("/echo", echo);
    _server->Post("/echo", echo);
    _server->Put("/echo", echo);
    _server->Delete("/echo", echo);
    _server->Get(R"(/status/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
        record({request.method, request.target, request.body, ""});
        response.status = std::stoi(request.matches[1]);
        if (response.status != 204 && response.status != 304) {
            response.set_content("status " + std::string(request.matches[1]), "text/plain");
        }
    });
    _server->Get("/redirect", [this](const httplib::Request& request, httplib::Response& response) {
        record({request.method, request.target, request.body, ""});
        response.set_redirect("/echo");
    });
    _server->Get("/hold", [this](const httplib::Request& request, httplib::Response& response) {
        record({request.method, request.target, request.body, ""});
        std::unique_lock<std::mutex> lock(_mutex);
        // Waiting gives up the mutex, so record() and received() still work while a request is
        // held. A request that comes after release() passes straight through.
        _released.wait(lock, [this] { return _isReleased; });
        response.set_content("held", "text/plain");
    });
    // Listening starts here, so connections queue up before the thread accepts them.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port < 0) {
        throw std::runtime_error("cannot bind a loopback port");
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() only takes effect once the server runs.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer()
{
    // A handler still waiting in /hold would keep the server's thread from ending, and join()
    // would block.
    release();
    _server->stop();
    _thread.join();
}

std::string LoopbackServer::url(const std::string& target) const
{
    return "https://127.0.0.1:" + std::to_string(_port) + target;
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _received;
}

void LoopbackServer::release()
{
    {
        // Set under the mutex, so a handler cannot miss the wake-up between testing the flag and
        // going to sleep.
        std::lock_guard<std::mutex> lock(_mutex);
        _isReleased = true;
    }
    _released.notify_all();
}

void LoopbackServer::record(const Received& request)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _received.push_back(request);
}
