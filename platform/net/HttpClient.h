#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class CurlLibrary;
class HttpRequest;

// Sends requests one after another on a worker thread and hands each response
// to the engine thread exactly once.
//
// The certificate and the time-outs are settings of the client, copied into
// each request when it is sent, so changing them never affects requests
// already queued. An empty certificate path verifies against the system trust
// store; otherwise the server must verify against that file alone, and a file
// that cannot be found fails the request. Redirects are not followed; only
// http and https URLs are fetched.
class HttpClient {
public:
    // Runs a function on the engine thread at a later point.
    using Delivery = std::function<void(std::function<void()>)>;

    static constexpr int kDefaultTimeoutSeconds = 20;

    // The shared client; it delivers through the director's scheduler hand-off queue.
    static HttpClient* getInstance();

    explicit HttpClient(Delivery delivery);
    // Stops the worker, cutting short a transfer in progress; responses not yet delivered are dropped.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The path goes through FileUtils::fullPathForFilename, so "assets/..." names work.
    void setSSLVerification(const std::string& certificatePath);
    const std::string& getSSLVerification() const { return _certificatePath; }
    // Seconds to establish the connection.
    void setTimeoutForConnect(int seconds) { _connectTimeout = seconds; }
    int getTimeoutForConnect() const { return _connectTimeout; }
    // Seconds for the whole exchange.
    void setTimeoutForRead(int seconds) { _readTimeout = seconds; }
    int getTimeoutForRead() const { return _readTimeout; }

    // Queues the request with the current settings; its callback runs later on the engine thread.
    void send(HttpRequest* request);

private:
    struct Job;
    struct Result;

    void work();
    Result perform(const CurlLibrary* library, void* curl, const Job& job);
    void deliver(std::shared_ptr<Job> job, Result result);

    Delivery _delivery;
    std::string _certificatePath;
    int _connectTimeout = kDefaultTimeoutSeconds;
    int _readTimeout = kDefaultTimeoutSeconds;

    std::mutex _queueMutex;
    std::condition_variable _queueChanged;
    std::deque<std::shared_ptr<Job>> _queue;
    std::atomic<bool> _stopping {false};
    std::thread _worker;
};

} // namespace platform
