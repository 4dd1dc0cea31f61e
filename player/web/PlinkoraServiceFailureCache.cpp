/*
 * Keeps requests that got no answer across restarts and sends them again. Adding or resending
 * rewrites the whole file as an enciphered JSON array of strings, each string being the JSON of
 * one entry. Loading reverses this through requestFromEntry, and resending goes through
 * PlinkoraService, whose failures may lead back into the queue. Kinds that rely on setRebuilder
 * must be registered before the first sharedCache call, since loading drops entries it cannot
 * rebuild.
 */
#include "player/web/PlinkoraServiceFailureCache.h"

#include "app/common/CipherKeys.h"
#include "core/FileUtils.h"
#include "core/JsonUtils.h"
#include "core/web/ServiceFailureResponse.h"
#include "platform/storage/FileUtils.h"
#include "player/web/PlinkoraRequest.h"
#include "player/web/PlinkoraService.h"
#include "player/web/RequestFromJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

using zf::core::JsonUtils;

namespace {

constexpr const char* TYPE_KEY = "type";
constexpr const char* JSON_KEY = "json";
constexpr const char* PLAYER_ID_KEY = "unique_id";

void writeString(rapidjson::Writer<rapidjson::StringBuffer>& writer, const std::string& text)
{
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// The request an entry of the file describes, or null when it cannot be read, has no
// rebuild, or was made for another player than the one it rebuilds for.
PlinkoraRequest* requestFromEntry(const std::string& entryText)
{
    rapidjson::Document entry;
    entry.Parse<rapidjson::kParseIterativeFlag>(entryText.c_str());
    if (entry.HasParseError()) {
        return nullptr;
    }
    const int type = JsonUtils::getIntValue(entry, TYPE_KEY, -1);
    rapidjson::Document json;
    json.Parse<rapidjson::kParseIterativeFlag>(JsonUtils::getStringValue(entry, JSON_KEY, "").c_str());
    // Empty text is a parse error too: the global-information request caches "" and is rebuilt
    // from null.
    if (json.HasParseError()) {
        json.SetNull();
    }
    PlinkoraRequest* request = service::request::requestFromJson(static_cast<service::request::Type>(type), json);
    // A login request is rebuilt with the current player id, so one made for "p1" and loaded under
    // "p2" differs from the stored id and is dropped. A request that carries no id passes for any
    // player.
    if (request == nullptr ||
        (!request->getPlayerId().empty() &&
         request->getPlayerId() != JsonUtils::getStringValue(entry, PLAYER_ID_KEY, ""))) {
        return nullptr;
    }
    return request;
}

} // namespace

PlinkoraServiceFailureCache* PlinkoraServiceFailureCache::sharedCache()
{
    static PlinkoraServiceFailureCache instance;
    return &instance;
}

// load locks _fileLock, so the mutex must stay declared before _queue in order to be constructed
// first.
PlinkoraServiceFailureCache::PlinkoraServiceFailureCache() : _queue(load()) {}

void PlinkoraServiceFailureCache::cache(PlinkoraRequest* request)
{
    if (request != nullptr && request->isCacheIfFailed()) {
        enqueue(request);
    }
}

void PlinkoraServiceFailureCache::enqueue(PlinkoraRequest* request)
{
    if (_queue.contains(request)) {
        return;
    }
    _queue.pushBack(request);
    write(_queue);
}

void PlinkoraServiceFailureCache::resendAllCachedRequests()
{
    // Swapping first gives failed requests an empty queue to come back to and keeps them from
    // changing the list being walked.
    Queue sending;
    sending.swap(_queue);
    for (PlinkoraRequest* request : sending) {
        if (!request->getPlayerId().empty() && request->getPlayerId() != request->getUniqueId()) {
            continue;
        }
        // The exchange in PlinkoraService retains the request until this callback is dropped, so
        // the plain pointer stays valid. If fail has already queued the request, enqueue does not
        // add it again.
        PlinkoraService::request(request, nullptr, [this, request](int code) {
            if (code == zf::core::ServiceFailureResponse::UNREADABLE_BODY) {
                enqueue(request);
            }
        });
    }
    // An empty queue is written too, as "[]", so that requests sent now are not loaded again at
    // the next start.
    write(_queue);
}

void PlinkoraServiceFailureCache::write(const Queue& queue)
{
    std::lock_guard<std::mutex> lock(_fileLock);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const PlinkoraRequest* request : queue) {
        writeString(writer, cachedRequestToJson(request));
    }
    writer.EndArray();
    zf::core::Cipher* cipher = cipher::create(cipher::Type::SERVICE_CACHE);
    if (cipher != nullptr) {
        zf::core::FileUtils::save(getCacheName(), cipher->encrypt(buffer.GetString()));
    }
}

PlinkoraServiceFailureCache::Queue PlinkoraServiceFailureCache::load()
{
    std::lock_guard<std::mutex> lock(_fileLock);
    Queue queue;
    std::string text = platform::FileUtils::getInstance()->getStringFromFile(getCacheName());
    // pop_back on an empty string is undefined. Otherwise one trailing character is cut, so the
    // file's text must end in one character beyond the cipher text.
    if (!text.empty()) {
        text.pop_back();
    }
    zf::core::Cipher* cipher = cipher::create(cipher::Type::SERVICE_CACHE);
    if (cipher == nullptr) {
        return queue;
    }
    rapidjson::Document entries;
    entries.Parse<rapidjson::kParseIterativeFlag>(cipher->decrypt(text).c_str());
    if (entries.HasParseError() || !entries.IsArray()) {
        return queue;
    }
    for (rapidjson::SizeType i = 0; i < entries.Size(); ++i) {
        if (PlinkoraRequest* request = requestFromEntry(JsonUtils::getStringValue(entries, i, ""))) {
            queue.pushBack(request);
        }
    }
    return queue;
}

std::string PlinkoraServiceFailureCache::getCacheName() const
{
    return platform::FileUtils::getInstance()->getWritablePath() + FILE_NAME;
}

// The request's own JSON goes in as a string, not as a nested object, so its quotes are escaped
// here and once more when write adds the entry to its array.
std::string PlinkoraServiceFailureCache::cachedRequestToJson(const PlinkoraRequest* request)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key(TYPE_KEY);
    writer.Int(request->getRequestType());
    writer.Key(JSON_KEY);
    writeString(writer, request->getJson());
    writer.Key(PLAYER_ID_KEY);
    writeString(writer, request->getPlayerId());
    writer.EndObject();
    return buffer.GetString();
}
