/*
 * Registers GET routes on a web service so that it answers like a storage host, with every path
 * beginning with the bucket name. Status and replay list bodies are fixed texts captured at
 * registration, while pictures are looked up on disk for each request. The service keeps the
 * handlers and runs them later, so they capture values and never this object.
 */
#include "tools/game_service/StorageRoutes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game_service {

StorageRoutes::StorageRoutes(WebService& service, const std::string& bucket) : _service(service), _bucket(bucket) {}

void StorageRoutes::serve(const std::string& path, const std::string& body, int status, const std::string& contentType)
{
    _service.routeGet(path, [body, status, contentType](const WebService::Received&) {
        WebService::Reply reply;
        reply.status = status;
        reply.body = body;
        reply.contentType = contentType;
        return reply;
    });
}

void StorageRoutes::serveStatusFile(const std::string& body, int status)
{
    serve(statusPath(), body, status, "application/json");
}

void StorageRoutes::serveReplayList(int stage, const std::string& body, int status)
{
    serve(replayListPath(stage), body, status, "application/json");
}

namespace {

// The file's bytes as a picture; 404 while it is missing.
WebService::Reply fileReply(const std::string& file)
{
    WebService::Reply reply;
    std::ifstream in(file, std::ios::binary);
    // Some platforms open a directory as a stream without an error, so the first test alone would
    // let one through.
    if (!in || std::filesystem::is_directory(file)) {
        reply.status = 404;
        return reply;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    reply.body = bytes.str();
    reply.contentType = "image/png";
    return reply;
}

} // namespace

void StorageRoutes::servePicture(const std::string& bucketFolder, const std::string& key)
{
    const std::string file = bucketFolder + "/" + _bucket + "/" + key;
    _service.routeGet(_bucket + "/" + key, [file](const WebService::Received&) { return fileReply(file); });
}

void StorageRoutes::serveBucketFolder(const std::string& bucketFolder)
{
    // The service refuses paths with "..", "." or empty segments before they get here.
    const std::string folder = bucketFolder + "/";
    // The received path still begins with the bucket: with the folder "/srv" and the bucket "b", a
    // GET of "b/x/1.png" reads "/srv/b/x/1.png".
    _service.routeGetUnder(_bucket + "/", [folder](const WebService::Received& received) {
        return fileReply(folder + received.path);
    });
}

} // namespace game_service
