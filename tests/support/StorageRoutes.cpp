/*
 * Turns bodies and picture files into GET handlers on a test web service. Text routes answer with
 * a body fixed at registration, while picture routes keep only a file path. The handlers hold
 * copies and never refer back to this object, which itself only borrows the service.
 */
#include "tests/support/StorageRoutes.h"

#include <fstream>
#include <sstream>

namespace test_support {

StorageRoutes::StorageRoutes(TestWebService& service, const std::string& bucket) : _service(service), _bucket(bucket) {}

void StorageRoutes::serve(const std::string& path, const std::string& body, int status, const std::string& contentType)
{
    // Captured by value because the handler runs after this call has returned and its arguments
    // may be gone.
    _service.routeGet(path, [body, status, contentType](const TestWebService::Received&) {
        TestWebService::Reply reply;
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

void StorageRoutes::servePicture(const std::string& bucketFolder, const std::string& key)
{
    // With folder "out", bucket "b" and key "a/1.png", the route "b/a/1.png" reads
    // "out/b/a/1.png".
    const std::string file = bucketFolder + "/" + _bucket + "/" + key;
    _service.routeGet(_bucket + "/" + key, [file](const TestWebService::Received&) {
        TestWebService::Reply reply;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            reply.status = 404;
            return reply;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        reply.body = bytes.str();
        reply.contentType = "image/png";
        return reply;
    });
}

} // namespace test_support
