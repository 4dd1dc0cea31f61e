/*
 * Carries out HTTP requests one at a time on a worker thread and reports each outcome through the
 * delivery function. send packs a request and the current settings into a Job and queues it; work
 * takes jobs in order, perform runs the transfer, and deliver posts the callback. The mutex guards
 * the queue, and _stopping, which is also read without it, ends both the waiting and a running
 * transfer.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/CurlLibrary.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/storage/FileUtils.h"

namespace platform {

// Everything the worker needs, copied at send so it never touches the request.
struct HttpClient::Job {
    // Gives back the reference taken in send if delivery has not taken it over.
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
    // Set by the first run of the delivered function, so a second run does nothing.
    std::atomic<bool> delivered {false};
};

struct HttpClient::Result {
    // Starts as no answer, so the early returns in perform need only set the error.
    int code = HttpResponse::kNoAnswer;
    std::vector<char> data;
    std::string error;
};

namespace {

// The fast curves first: a system list that leads with P-384 makes every handshake's key
// exchange several times dearer; the others stay for servers that offer nothing else.
constexpr const char* KEY_EXCHANGE_GROUPS = "X25519:P-256:P-384:P-521";

struct CurlCleanup {
    // unique_ptr calls this only for a non-null handle, which exists only if the library was
    // loaded.
    void operator()(CURL* curl) const { CurlLibrary::get()->easyCleanup(curl); }
};

// libcurl calls this for each piece of the body as it arrives. Returning any other number than the
// bytes given would make the transfer fail.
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
    // Started last, when the queue and the flags that the worker reads are ready.
    _worker = std::thread(&HttpClient::work, this);
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep. A transfer in progress sees it through abortWhenStopping, which keeps the join
        // short.
        _stopping = true;
        _queue.clear();
    }
    _queueChanged.notify_all();
    _worker.join();
}

void HttpClient::setSSLVerification(const std::string& certificatePath)
{
    // Kept as given; send looks the file up anew for each request.
    _certificatePath = certificatePath;
}

void HttpClient::send(HttpRequest* request)
{
    if (request == nullptr) {
        return;
    }
    auto job = std::make_shared<Job>();
    // The job's own reference keeps the request alive even if the caller releases it right after
    // send.
    request->retain();
    job->request = request;
    job->url = request->getUrl();
    job->type = request->getRequestType();
    job->body = request->getRequestData();
    job->pinned = !_certificatePath.empty();
    job->certificateName = _certificatePath;
    // The settings are read without a lock, and the worker sees only the job's copies, so the
    // setters and send belong on the same thread.
    job->certificateFile = job->pinned ? FileUtils::getInstance()->fullPathForFilename(_certificatePath) : "";
    job->connectTimeout = _connectTimeout;
    job->readTimeout = _readTimeout;
    {
        // Only the push is locked; the body copy and the file lookup are already done and do not
        // hold up the worker.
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
    const CurlLibrary* library = CurlLibrary::get();
    // Without a library the handle is null and the worker still runs, so each request gets an
    // error answer instead of silence.
    const std::unique_ptr<CURL, CurlCleanup> curl(library != nullptr ? library->easyInit() : nullptr);
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(_queueMutex);
            // The condition covers false wake-ups and a request queued before the wait began.
            _queueChanged.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) {
                return;
            }
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        // Runs outside the lock, so send does not wait for the network.
        Result result = perform(library, curl.get(), *job);
        if (_stopping) {
            return;
        }
        deliver(std::move(job), std::move(result));
    }
}

HttpClient::Result HttpClient::perform(const CurlLibrary* library, CURL* curl, const Job& job)
{
    Result result;
    // Fails before any connection is made rather than falling back to the system's certificates.
    if (job.pinned && job.certificateFile.empty()) {
        result.error = "certificate file not found: " + job.certificateName;
        return result;
    }
    if (curl == nullptr) {
        result.error = library == nullptr ? "no HTTP library" : "cannot start a transfer";
        return result;
    }
    // Clears the last job's options but keeps the TLS sessions. Otherwise a GET after a PUT would
    // still carry the custom method "PUT".
    library->easyReset(curl);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // An empty Expect keeps libcurl from waiting for "100 Continue" on larger bodies.
    curl_slist* headers = library->slistAppend(nullptr, "Expect:");
    library->easySetopt(curl, CURLOPT_URL, job.url.c_str());
    library->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    library->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Time-outs must not use signals, which are unsuitable for a program with several threads.
    library->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    library->easySetopt(curl, CURLOPT_CONNECTTIMEOUT, job.connectTimeout);
    // This limit includes connecting: with both at 20, a connection that took 15 seconds leaves 5
    // for the rest.
    library->easySetopt(curl, CURLOPT_TIMEOUT, job.readTimeout);
    library->easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    library->easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    library->easySetopt(curl, CURLOPT_SSL_EC_CURVES, KEY_EXCHANGE_GROUPS);
    // No connection is kept open between requests: a server stopping waits out an idle
    // connection's keep-alive time.
    library->easySetopt(curl, CURLOPT_FORBID_REUSE, 1L);
    if (job.pinned) {
        library->easySetopt(curl, CURLOPT_CAINFO, job.certificateFile.c_str());
        // Setting the file alone would leave libcurl's default certificate directory in use beside
        // it.
        library->easySetopt(curl, CURLOPT_CAPATH, nullptr);
    }
    library->easySetopt(curl, CURLOPT_HTTPHEADER, headers);
    library->easySetopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    library->easySetopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    library->easySetopt(curl, CURLOPT_WRITEDATA, &result.data);
    // libcurl calls the progress function only when progress is switched on, and the abort at
    // shutdown depends on it.
    library->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    library->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    library->easySetopt(curl, CURLOPT_XFERINFODATA, &_stopping);
    if (job.type == HttpRequest::Type::GET) {
        library->easySetopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        // POSTFIELDS makes libcurl send a body and CUSTOMREQUEST only replaces the method's name,
        // so PUT and DELETE share this path.
        library->easySetopt(curl, CURLOPT_CUSTOMREQUEST, methodName(job.type));
        // libcurl does not copy the body; the job outlives the transfer. The explicit size makes
        // an empty body count as zero bytes.
        library->easySetopt(curl, CURLOPT_POSTFIELDS, job.body.data());
        library->easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    }

    CURLcode outcome = library->easyPerform(curl);
    long code = 0;
    if (outcome == CURLE_OK) {
        library->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    }
    // Any HTTP status is an answer: a 404 keeps its code and body. A failed transfer loses the
    // part of the body already received.
    if (outcome != CURLE_OK || code == 0) {
        result.code = HttpResponse::kNoAnswer;
        result.data.clear();
        result.error = errorBuffer[0] != '\0' ? errorBuffer : library->easyStrerror(outcome);
    } else {
        result.code = static_cast<int>(code);
    }
    library->slistFreeAll(headers);
    return result;
}

void HttpClient::deliver(std::shared_ptr<Job> job, Result result)
{
    // std::function needs a copyable lambda, so the result is shared and its data and error can
    // still be moved out.
    auto shared = std::make_shared<Result>(std::move(result));
    _delivery([this, job = std::move(job), shared] {
        if (job->delivered.exchange(true)) {
            return;
        }
        HttpRequest* request = job->request;
        // The reference now belongs to this function, which releases it at the end; clearing the
        // field keeps ~Job from releasing it again.
        job->request = nullptr;
        auto* response = new HttpResponse(request, shared->code, std::move(shared->data), std::move(shared->error));
        // A copy, so the callback stays whole even if it sets a new one on the request.
        HttpRequest::ResponseCallback callback = request->getResponseCallback();
        if (callback) {
            callback(this, response);
        }
        response->release();
        request->release();
    });
}

} // namespace platform
