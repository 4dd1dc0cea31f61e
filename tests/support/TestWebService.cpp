/*
 * Answers HTTPS requests on the loopback address from a background thread, with routes, faults and
 * a request record that a test can change while it runs. A request goes through serve, which
 * deciphers it into parameters, records it, applies the fault set for its path, and then calls the
 * route's handler; a POST answer is enciphered on the way out. One mutex guards the routes, faults
 * and records, and serve uses the cipher only while holding it. The lock is let go while a handler
 * runs or a held request waits.
 */
#include "tests/support/TestWebService.h"

#include "app/common/CipherKeys.h"
#include "core/Cipher.h"

#include <httplib.h>
// Brought in by httplib.h through <arpa/nameser.h>; it would hide the method names.
#undef DELETE

#include <stdexcept>

namespace test_support {

namespace {

// Marks a body whose rest is cipher text: encipheredBody writes it and record looks for it.
constexpr const char* DATA_PREFIX = "data=";

// Drops one slash at most, so "/user/get" and "user/get" name the same route. Registration and
// lookup both go through here, which is what makes them match.
std::string withoutLeadingSlash(const std::string& path)
{
    return !path.empty() && path.front() == '/' ? path.substr(1) : path;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // A negative result tells percentDecoded that the escape is broken.
    return -1;
}

// "%XX" becomes its byte; anything else, including a broken escape, stays as it is.
std::string percentDecoded(const std::string& text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a "%4" at the end is kept as written. "%41"
        // gives 4 * 16 + 1 = 65, the byte of 'A'.
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace

// A path without extension: the constructor adds ".crt" and ".key" to it.
std::string TestWebService::pinnedCertificate()
{
    return TEST_WEB_SERVICE_PINNED_CERTIFICATE;
}

std::string TestWebService::otherCertificate()
{
    return TEST_WEB_SERVICE_OTHER_CERTIFICATE;
}

// Throws std::runtime_error when the cipher, the certificate or the port cannot be had. A
// destructor does not run after its constructor throws, so the failures after retain() release the
// cipher themselves.
TestWebService::TestWebService(const std::string& certificate, int port)
{
    _cipher = cipher::create(cipher::Type::SERVICE);
    if (_cipher == nullptr) {
        throw std::runtime_error("cannot make the service cipher");
    }
    _cipher->retain();
    _server = std::make_unique<httplib::SSLServer>((certificate + ".crt").c_str(), (certificate + ".key").c_str());
    if (!_server->is_valid()) {
        _cipher->release();
        throw std::runtime_error("cannot load the certificate " + certificate);
    }
    // Longer bodies are refused by the server itself.
    _server->set_payload_max_length(MAX_BODY_BYTES);
    auto handler = [this](const httplib::Request& request, httplib::Response& response) { serve(request, response); };
    // One pattern takes all paths and serve does its own lookup, so routes can be added or
    // replaced while the server is running.
    _server->Get(".*", handler);
    _server->Post(".*", handler);
    // Port 0 lets the system choose a free port. Both branches store the port in _port, which
    // domain() needs later.
    const bool bound = port == 0 ? (_port = _server->bind_to_any_port("127.0.0.1")) > 0
                                 : _server->bind_to_port("127.0.0.1", _port = port);
    if (!bound) {
        _cipher->release();
        throw std::runtime_error("cannot bind a loopback port");
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Returns only once the server is running, so a test can send its first request straight after
    // construction.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

TestWebService::~TestWebService()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Set and announced before the server stops: a request held by Fault::HOLD would otherwise
        // wait for ever and the join below would never return. The cipher goes last, when no
        // request can use it any more.
        _stopping = true;
    }
    _faultCleared.notify_all();
    _server->stop();
    _thread.join();
    _cipher->release();
}

// Ends in a slash, so paths are appended without a leading one.
std::string TestWebService::domain() const
{
    return "https://127.0.0.1:" + std::to_string(_port) + "/";
}

void TestWebService::route(const std::string& path, PostHandler handler)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _postRoutes[withoutLeadingSlash(path)] = std::move(handler);
}

void TestWebService::routeGet(const std::string& path, GetHandler handler)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _getRoutes[withoutLeadingSlash(path)] = std::move(handler);
}

// The fault stays in force for later requests to the path until clearFault; a second call for the
// same path replaces the first.
void TestWebService::fault(const std::string& path, Fault fault, int status)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _faults[withoutLeadingSlash(path)] = {fault, status};
}

void TestWebService::clearFault(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _faults.erase(withoutLeadingSlash(path));
    }
    // Wakes all held requests, since they share one condition variable; each checks its own path
    // again and those still faulted go back to waiting.
    _faultCleared.notify_all();
}

// Turning the recording off also forgets what was recorded so far.
void TestWebService::setRecording(bool recording)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _recording = recording;
    if (!recording) {
        _received.clear();
    }
}

std::vector<TestWebService::Received> TestWebService::received() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _received;
}

std::vector<TestWebService::Received> TestWebService::received(const std::string& path) const
{
    const std::string wanted = withoutLeadingSlash(path);
    std::vector<Received> matching;
    // The other overload takes the lock and returns a copy. Locking here as well would deadlock,
    // because std::mutex is not recursive.
    for (const Received& request : received()) {
        if (request.path == wanted) {
            matching.push_back(request);
        }
    }
    return matching;
}

void TestWebService::clearReceived()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _received.clear();
}

void TestWebService::wait()
{
    _thread.join();
}

std::string TestWebService::encipheredBody(const std::string& plainText)
{
    zf::core::Cipher* cipher = cipher::create(cipher::Type::SERVICE);
    return DATA_PREFIX + cipher->encrypt(plainText);
}

// Splits at '&' and then at the first '=', decoding names and values only afterwards, so an
// escaped "%26" cannot split a pair. "a=1&&b=%32&c" gives a = "1", b = "2" and c = "": empty pairs
// are skipped and a name without '=' gets an empty value. A repeated name keeps its last value.
TestWebService::Parameters TestWebService::parseParameters(const std::string& plainText)
{
    Parameters parameters;
    std::size_t start = 0;
    while (start < plainText.size()) {
        std::size_t end = plainText.find('&', start);
        if (end == std::string::npos) {
            end = plainText.size();
        }
        const std::string pair = plainText.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (!pair.empty()) {
            parameters[percentDecoded(pair.substr(0, equals))] =
                equals == std::string::npos ? std::string() : percentDecoded(pair.substr(equals + 1));
        }
        start = end + 1;
    }
    return parameters;
}

TestWebService::Received TestWebService::record(const httplib::Request& request)
{
    Received received {request.method, withoutLeadingSlash(request.path), request.body, {}, {}};
    // Comparing from position 0 also works for a body shorter than the prefix, which simply does
    // not match.
    if (request.body.compare(0, std::char_traits<char>::length(DATA_PREFIX), DATA_PREFIX) == 0) {
        received.plainText = decipher(request.body.substr(std::char_traits<char>::length(DATA_PREFIX)));
        received.parameters = parseParameters(received.plainText);
    } else if (request.method == "GET") {
        // httplib has already decoded the query, so these values are not decoded again.
        for (const auto& [key, value] : request.params) {
            received.parameters[key] = value;
        }
    }
    return received;
}

void TestWebService::serve(const httplib::Request& request, httplib::Response& response)
{
    std::unique_lock<std::mutex> lock(_mutex);
    const Received received = record(request);
    if (_recording) {
        // Recorded before faults and routes are looked at, so requests that end in a fault or a
        // 404 are listed too.
        _received.push_back(received);
    }
    const auto fault = _faults.find(received.path);
    if (fault != _faults.end()) {
        answerFault(fault->second, received.path, response, lock);
        // A fault still in the map has given the final response. If it is gone, a held request was
        // let go by clearFault and goes on to its normal route.
        if (_faults.count(received.path) != 0) {
            return;
        }
    }
    if (request.method == "GET") {
        const auto found = _getRoutes.find(received.path);
        if (found == _getRoutes.end()) {
            response.status = 404;
            return;
        }
        // Copied because the map entry may be replaced once the lock is gone. The handler runs
        // unlocked, so it can itself call route, fault or received without a deadlock.
        const GetHandler handler = found->second;
        lock.unlock();
        const Reply reply = handler(received);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType.c_str());
        return;
    }
    const auto found = _postRoutes.find(received.path);
    if (found == _postRoutes.end()) {
        response.status = 404;
        return;
    }
    const PostHandler handler = found->second;
    lock.unlock();
    const Answer answer = handler(received.parameters);
    // Taken again for encipher, because the cipher is shared with requests on other threads.
    lock.lock();
    response.status = answer.status;
    response.set_content(encipher(answer.json), "application/octet-stream");
}

// Called with the lock held and returns with it held; only HOLD lets it go in between.
void TestWebService::answerFault(const ScriptedFault& fault, const std::string& path, httplib::Response& response,
                                 std::unique_lock<std::mutex>& lock)
{
    switch (fault.fault) {
    case Fault::STATUS_CODE:
        response.status = fault.status;
        return;
    case Fault::HOLD:
        // The wait releases the mutex, so clearFault can erase the very entry that `fault` refers
        // to. Nothing after this line may read `fault`; `path` belongs to the caller and stays
        // valid.
        _faultCleared.wait(lock, [this, &path] { return _stopping || _faults.count(path) == 0; });
        if (_stopping) {
            response.status = 503;
        }
        return;
    case Fault::CLOSE:
        // The provider gives up on its first call, so the body breaks off before it has any data.
        response.set_chunked_content_provider("application/octet-stream",
                                              [](std::size_t, httplib::DataSink&) { return false; });
        return;
    case Fault::UNDECIPHERABLE:
        response.status = 200;
        response.set_content("this is no cipher text", "application/octet-stream");
        return;
    case Fault::NOT_AN_OBJECT:
        response.status = 200;
        // This one deciphers properly and is valid JSON, so it reaches the client's check for an
        // object, which UNDECIPHERABLE does not.
        response.set_content(encipher("[\"not\", \"an object\"]"), "application/octet-stream");
        return;
    }
}

std::string TestWebService::encipher(const std::string& text)
{
    return _cipher->encrypt(text);
}

std::string TestWebService::decipher(const std::string& text)
{
    return _cipher->decrypt(text);
}

} // namespace test_support
