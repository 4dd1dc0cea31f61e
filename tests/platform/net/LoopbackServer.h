#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

// An HTTPS server on 127.0.0.1 with a given certificate.
//   /echo        answers 200 with the raw target (GET) or the raw body (other methods)
//   /status/N    answers status N with the body "status N" (none for 204 and 304)
//   /redirect    answers 302 to /echo
//   /hold        answers only after release()
class LoopbackServer {
public:
    struct Received {
        std::string method;
        std::string target;
        std::string body;
        std::string contentType;
        // Over a TLS session resumed from an earlier connection.
        bool resumedSession = false;
    };

    LoopbackServer(const std::string& certificateFile, const std::string& keyFile);
    ~LoopbackServer();

    int port() const { return _port; }
    std::string url(const std::string& target) const;
    std::vector<Received> received() const;
    void release();

private:
    void record(const Received& request);

    std::unique_ptr<httplib::SSLServer> _server;
    int _port = -1;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _isReleased = false;
    std::vector<Received> _received;
};
