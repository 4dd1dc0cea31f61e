#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// A plain-HTTP object storage on 127.0.0.1: GET of a stored object key answers 200
// with its content, any other key 404. Records every target asked for.
class LocalizeStorageServer {
public:
    LocalizeStorageServer();
    ~LocalizeStorageServer();

    // The storage URL of the bucket, ending with "/".
    std::string bucketUrl() const;
    void put(const std::string& objectKey, const std::string& content);
    // Object keys asked for, in order.
    std::vector<std::string> requests() const;
    void clearRequests();

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = -1;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _objects;
    std::vector<std::string> _requests;
};
