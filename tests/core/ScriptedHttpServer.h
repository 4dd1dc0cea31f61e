#pragma once

#include <httplib.h>
// Brought in by httplib.h through <arpa/nameser.h>; it would hide the method names.
#undef DELETE

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A server on 127.0.0.1, HTTPS with one of the net tests' certificates ("a" or
// "b") or plain HTTP without one, answering each path with what the test scripted
// (404 for the rest) and recording every request. While held, answers wait until release().
class ScriptedHttpServer {
public:
    struct Received {
        std::string method;
        std::string target;
        std::string body;
    };

    explicit ScriptedHttpServer(const std::string& certificateName)
        : ScriptedHttpServer(certificateName.empty() ? "" : TEST_CERTIFICATE_DIR + certificateName, "127.0.0.1")
    {
    }

    // HTTPS with the certificate and key at "<pathWithoutExtension>.crt" and ".key" (plain
    // HTTP for an empty path), on a loopback address of the test's choice.
    ScriptedHttpServer(const std::string& pathWithoutExtension, const std::string& loopbackAddress)
        : _scheme(pathWithoutExtension.empty() ? "http" : "https"), _address(loopbackAddress)
    {
        if (pathWithoutExtension.empty()) {
            _server = std::make_unique<httplib::Server>();
        } else {
            _server = std::make_unique<httplib::SSLServer>((pathWithoutExtension + ".crt").c_str(),
                                                           (pathWithoutExtension + ".key").c_str());
        }
        if (!_server->is_valid()) {
            throw std::runtime_error("cannot load the certificate " + pathWithoutExtension);
        }
        auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            serve(request, response);
        };
        _server->Get(".*", handler);
        _server->Post(".*", handler);
        _server->Put(".*", handler);
        _server->Delete(".*", handler);
        _port = _server->bind_to_any_port(_address);
        if (_port < 0) {
            throw std::runtime_error("cannot bind a loopback port");
        }
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) {
            std::this_thread::yield();
        }
    }

    ~ScriptedHttpServer()
    {
        release();
        _server->stop();
        _thread.join();
    }

    ScriptedHttpServer(const ScriptedHttpServer&) = delete;
    ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

    void answer(const std::string& path, int status, const std::string& body)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _answers[path] = {status, body};
    }

    void hold()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _held = true;
    }

    void release()
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _held = false;
        }
        _released.notify_all();
    }

    std::string url(const std::string& target) const
    {
        return _scheme + "://" + _address + ":" + std::to_string(_port) + target;
    }

    std::vector<Received> received() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _received;
    }

private:
    struct Answer {
        int status = 404;
        std::string body = "not found";
    };

    void serve(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _received.push_back({request.method, request.target, request.body});
        _released.wait(lock, [this] { return !_held; });
        const auto found = _answers.find(request.path);
        const Answer answer = found != _answers.end() ? found->second : Answer {};
        response.status = answer.status;
        if (!answer.body.empty()) {
            response.set_content(answer.body, "application/octet-stream");
        }
    }

    std::string _scheme;
    std::unique_ptr<httplib::Server> _server;
    std::string _address;
    int _port = -1;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _held = false;
    std::map<std::string, Answer> _answers;
    std::vector<Received> _received;
};
