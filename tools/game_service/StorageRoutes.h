#pragma once

#include "tools/game_service/WebService.h"

#include <string>

namespace game_service {

// The game web service as the cloud storage host: GETs of the status file, the replay
// lists and pictures in the object-storage stand-in's bucket folder, all under the bucket.
// Faults are scripted on the service with the paths given here.
class StorageRoutes {
public:
    StorageRoutes(WebService& service, const std::string& bucket);

    // The storage endpoint the game points at, ending in "/".
    std::string baseUrl() const { return _service.domain(); }

    std::string statusPath() const { return _bucket + "/resources/status.json"; }
    std::string replayListPath(int stage) const
    {
        return _bucket + "/contents/stage" + std::to_string(stage) + ".json";
    }

    void serveStatusFile(const std::string& body, int status = 200);
    void serveReplayList(int stage, const std::string& body, int status = 200);
    // The object key's file in "<folder>/<bucket>/<key>", read when asked; 404 while missing.
    void servePicture(const std::string& bucketFolder, const std::string& key);
    // Every object under "<folder>/<bucket>/" that has no route of its own, read when asked.
    void serveBucketFolder(const std::string& bucketFolder);

private:
    void serve(const std::string& path, const std::string& body, int status, const std::string& contentType);

    WebService& _service;
    std::string _bucket;
};

} // namespace game_service
