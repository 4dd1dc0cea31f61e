#include "platform/net/HttpClient.h"

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/storage/FileUtils.h"

#include <curl/curl.h>

namespace platform {

// Everything the worker needs, copied at send so it never touches the request.
struct HttpClient::Job {
    ~Job() { safeRelease(request); }

    HttpRequest* request = nullptr;
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::GET;
    std::vector<char> body;
    bool pinned = false;
    std::string certificateFile; // resolved; empty with pinned means not found
    std::string certificateName;
    long connectTimeout = 0;
    long readTimeout = 0;
    std::atomic<bool> delivered {false};
};

struct HttpClient::Result {
    int code = HttpResponse::kNoAnswer;
    std::vector<char> data;
    std::string error;
};

namespace {

// The fast curves first: a system list that leads with P-384 makes every handshake's key
// exchange several times dearer; the others stay for servers that offer nothing else.
constexpr const char* KEY_EXCHANGE_GROUPS = "X25519:P-256:P-384:P-521";

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

struct CurlCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

std::size_t appendBody(char* bytes, std::size_t size, std::size_t count, void* target)
{
    auto* body = static_cast<std::vector<char>*>(target);
    body->insert(body->end(), bytes, bytes + size * count);
    return size * count;
}

// Non-zero aborts the transfer.
int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

const char* methodName(HttpRequest::Type type)
{
    switch (type) {
    case HttpRequest::Type::GET:
        return "GET";
    case HttpRequest::Type::POST:
        return "POST";
    case HttpRequest::Type::PUT:
        return "PUT";
    case HttpRequest::Type::DELETE:
        return "DELETE";
    }
    return "GET";
}

} // namespace

HttpClient* HttpClient::getInstance()
{
    static HttpClient shared([](std::function<void()> function) { Director::runInEngineThread(std::move(function)); });
    return &shared;
}

HttpClient::HttpClient(Delivery delivery) : _delivery(std::move(delivery))
{
    static CurlGlobal curlGlobal;
    _worker = std::thread(&HttpClient::work, this);
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        _stopping = true;
        _queue.clear();
    }
    _queueChanged.notify_all();
    _worker.join();
}

void HttpClient::setSSLVerification(const std::string& certificatePath)
{
    _certificatePath = certificatePath;
}

void HttpClient::send(HttpRequest* request)
{
    if (request == nullptr) {
        return;
    }
    auto job = std::make_shared<Job>();
    request->retain();
    job->request = request;
    job->url = request->getUrl();
    job->type = request->getRequestType();
    job->body = request->getRequestData();
    job->pinned = !_certificatePath.empty();
    job->certificateName = _certificatePath;
    job->certificateFile = job->pinned ? FileUtils::getInstance()->fullPathForFilename(_certificatePath) : "";
    job->connectTimeout = _connectTimeout;
    job->readTimeout = _readTimeout;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        _queue.push_back(std::move(job));
    }
    _queueChanged.notify_one();
}

void HttpClient::work()
{
    // One handle for every transfer keeps the TLS sessions and the certificates it has
    // loaded: a request to a server after the first resumes its session instead of a full
    // handshake. libcurl resumes a session only for a request with the same TLS settings.
    const std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(_queueMutex);
            _queueChanged.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) {
                return;
            }
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        Result result = perform(curl.get(), *job);
        if (_stopping) {
            return;
        }
        deliver(std::move(job), std::move(result));
    }
}

HttpClient::Result HttpClient::perform(CURL* curl, const Job& job)
{
    Result result;
    if (job.pinned && job.certificateFile.empty()) {
        result.error = "certificate file not found: " + job.certificateName;
        return result;
    }
    if (curl == nullptr) {
        result.error = "cannot start a transfer";
        return result;
    }
    curl_easy_reset(curl);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // An empty Expect keeps libcurl from waiting for "100 Continue" on larger bodies.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, job.connectTimeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, job.readTimeout);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSL_EC_CURVES, KEY_EXCHANGE_GROUPS);
    // No connection is kept open between requests: a server waits on an idle one.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    if (job.pinned) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, job.certificateFile.c_str());
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.data);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &_stopping);
    if (job.type == HttpRequest::Type::GET) {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, methodName(job.type));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    }

    CURLcode outcome = curl_easy_perform(curl);
    long code = 0;
    if (outcome == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    }
    if (outcome != CURLE_OK || code == 0) {
        result.code = HttpResponse::kNoAnswer;
        result.data.clear();
        result.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(outcome);
    } else {
        result.code = static_cast<int>(code);
    }
    curl_slist_free_all(headers);
    return result;
}

void HttpClient::deliver(std::shared_ptr<Job> job, Result result)
{
    auto shared = std::make_shared<Result>(std::move(result));
    _delivery([this, job = std::move(job), shared] {
        if (job->delivered.exchange(true)) {
            return;
        }
        HttpRequest* request = job->request;
        job->request = nullptr;
        auto* response = new HttpResponse(request, shared->code, std::move(shared->data), std::move(shared->error));
        HttpRequest::ResponseCallback callback = request->getResponseCallback();
        if (callback) {
            callback(this, response);
        }
        response->release();
        request->release();
    });
}

} // namespace platform
