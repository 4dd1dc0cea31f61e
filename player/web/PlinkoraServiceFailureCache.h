#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Vector.h"

#include <mutex>
#include <string>

class PlinkoraRequest;

// Requests marked cache-if-failed that got no answer, kept in an enciphered file in the
// writable path and sent again when the game platform connects. Each is queued at most
// once, with the player id it was made for; one made for another player is dropped.
class PlinkoraServiceFailureCache : private zf::core::Uncopyable {
public:
    using Queue = platform::Vector<PlinkoraRequest*>;

    static constexpr const char* FILE_NAME = "service_cache.txt";

    // Made on the first call, which loads the file.
    static PlinkoraServiceFailureCache* sharedCache();

    // Queues a request marked cache-if-failed that is not queued yet, and writes the file.
    void cache(PlinkoraRequest* request);
    // Sends every queued request of the current player once, in order, empties the queue
    // and writes the file; a request that fails with -1 comes back at the end of the queue.
    void resendAllCachedRequests();

    void write(const Queue& queue);
    Queue load();
    std::string getCacheName() const;
    // {"type":…,"json":…,"unique_id":…}: the kind, the request's JSON and its player id.
    static std::string cachedRequestToJson(const PlinkoraRequest* request);

private:
    PlinkoraServiceFailureCache();

    // Appends the request unless it is queued already, and writes the file.
    void enqueue(PlinkoraRequest* request);

    std::mutex _fileLock;
    Queue _queue;
};
