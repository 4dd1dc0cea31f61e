#pragma once

#include "tests/support/TestWebService.h"

#include <string>

namespace test_support {

// The test web service as the cloud storage host: GETs of the status file, the replay
// lists and pictures in the object-storage stand-in's bucket folder, all under the bucket.
// Faults are scripted on the service with the paths given here.
class StorageRoutes {
public:
    StorageRoutes(TestWebService& service, const std::string& bucket);

    // The storage endpoint the game points at, ending in "/".
    std::string baseUrl() const { return _service.domain(); }
    // The certificate file the service answers with.
    static std::string certificateFile() { return TestWebService::pinnedCertificate() + ".crt"; }

    std::string statusPath() const { return _bucket + "/resources/status.json"; }
    std::string replayListPath(int stage) const
    {
        return _bucket + "/contents/stage" + std::to_string(stage) + ".json";
    }

    void serveStatusFile(const std::string& body, int status = 200);
    void serveReplayList(int stage, const std::string& body, int status = 200);
    // The object key's file in "<folder>/<bucket>/<key>", read when asked; 404 while missing.
    void servePicture(const std::string& bucketFolder, const std::string& key);

private:
    void serve(const std::string& path, const std::string& body, int status, const std::string& contentType);

    TestWebService& _service;
    std::string _bucket;
};

} // namespace test_support
