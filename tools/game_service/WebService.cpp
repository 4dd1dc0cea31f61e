/*
 * Runs an HTTPS server on the loopback address and answers GET and POST requests from tables of
 * routes and scripted faults that can change while it runs. A request is parsed and deciphered
 * into a record, checked for a fault on its path, then handed to the matching handler; POST
 * answers are enciphered on the way out. One mutex guards the tables, the kept answers and the
 * recorded requests. Handlers run with that mutex released, on copies taken under it. A held
 * request waits on a condition variable, which clearing a fault or destroying the service wakes.
 */
#include "tools/game_service/WebService.h"

#include "app/common/CipherKeys.h"
#include "core/Cipher.h"

#include <httplib.h>
// Brought in by httplib.h through <arpa/nameser.h>; it would hide the method names.
#undef DELETE

#include <chrono>
#include <csignal>
#include <stdexcept>

namespace game_service {

namespace {

constexpr const char* DATA_PREFIX = "data=";
// Requests one kept connection serves before it is closed; each new connection costs a TLS handshake.
constexpr std::size_t KEPT_CONNECTION_REQUESTS = 10000;
// Kept answers held at most; past it they are all dropped, so that no stream of new
// parameter texts can grow them without end.
constexpr std::size_t MAX_KEPT_ANSWERS = 64;

// Applied both when a path is registered and when one is requested, so "/a/b" and "a/b" name the
// same table entry. Only one slash goes: "//a" becomes "/a".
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
    return -1;
}

// "%XX" becomes its byte; anything else, including a broken escape, stays as it is.
std::string percentDecoded(const std::string& text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two more characters, so the "%4" at the end of a text is copied as it
        // stands. Decoded bytes are not looked at again: "%2541" gives "%41", not "A".
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// Whether every "/"-separated segment names something: no empty, "." or ".." one, no NUL.
bool hasPlainSegments(const std::string& path)
{
    if (path.find('\0') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound includes the size itself so that a trailing slash counts as an empty last segment:
    // for "a/" the second round starts at 2, finds nothing and refuses the path. An empty path is
    // refused in the same way.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

WebService::WebService(const std::string& certificate, int port)
{
    _cipher = cipher::create(cipher::Type::SERVICE);
    if (_cipher == nullptr) {
        throw std::runtime_error("cannot make the service cipher");
    }
    // Holds a reference for the life of the service. A constructor that throws never reaches the
    // destructor, so each later failure here has to release the cipher itself.
    _cipher->retain();
    _server = std::make_unique<httplib::SSLServer>((certificate + ".crt").c_str(), (certificate + ".key").c_str());
    if (!_server->is_valid()) {
        _cipher->release();
        throw std::runtime_error("cannot load the certificate " + certificate);
    }
    // A client gone in the middle of an answer fails that write, it does not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    _server->set_payload_max_length(MAX_BODY_BYTES);
    // Answers go out at once, not held back for the client's acknowledgement.
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(KEPT_CONNECTION_REQUESTS);
    // The server matches every path and leaves the choice to serve(), which looks in this class's
    // own tables; that is why routes can be added after the server has started.
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        serve(request, request.body, response);
    });
    // Read through a content reader: the server would refuse a form body over 8 KiB itself.
    _server->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        std::string body;
        const bool read = reader([&body](const char* data, std::size_t length) {
            // Tested before appending, so the collected body never grows past the limit; returning
            // false ends the read and leads to the 413 below.
            if (body.size() + length > MAX_BODY_BYTES) {
                return false;
            }
            body.append(data, length);
            return true;
        });
        if (!read) {
            // The body is over the limit (checked by the server before it passes any on, too).
            response.status = 413;
            return;
        }
        serve(request, body, response);
    });
    const auto notAllowed = [](const httplib::Request&, httplib::Response& response) { response.status = 405; };
    _server->Put(".*", notAllowed);
    _server->Patch(".*", notAllowed);
    _server->Delete(".*", notAllowed);
    // Binding happens before the thread starts, so the port is known and domain() is usable once
    // the constructor returns. Port 0 takes the number the system picked; otherwise the given one
    // is stored while it is passed on.
    const bool bound = port == 0 ? (_port = _server->bind_to_any_port("127.0.0.1")) > 0
                                 : _server->bind_to_port("127.0.0.1", _port = port);
    if (!bound) {
        _cipher->release();
        throw std::runtime_error("cannot bind a loopback port");
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() only takes effect once the server runs. Connections queue on the bound
    // socket meanwhile; the wait sleeps rather than spins, as it falls in the game's start.
    while (!_server->is_running()) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

WebService::~WebService()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Set under the lock, so that a held request cannot test the flag, miss the change and
        // then sleep through the notification.
        _stopping = true;
    }
    // Held requests are woken before the server is stopped, because the listening thread does not
    // finish while a worker is still waiting in a handler.
    _faultCleared.notify_all();
    _server->stop();
    _thread.join();
    _cipher->release();
}

std::string WebService::domain() const
{
    return "https://127.0.0.1:" + std::to_string(_port) + "/";
}

// Registering a path again replaces its handler. The null version marks the answers as built anew
// for each request.
void WebService::route(const std::string& path, PostHandler handler)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _postRoutes[withoutLeadingSlash(path)] = {std::move(handler), nullptr};
}

void WebService::routeKept(const std::string& path, PostHandler handler, Version version)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _postRoutes[withoutLeadingSlash(path)] = {std::move(handler), std::move(version)};
}

void WebService::routeGet(const std::string& path, GetHandler handler)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _getRoutes[withoutLeadingSlash(path)] = std::move(handler);
}

void WebService::routeGetUnder(const std::string& folder, GetHandler handler)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _getFolders[withoutLeadingSlash(folder)] = std::move(handler);
}

// Faults are looked up before routes and regardless of method, so a path needs no route to have
// one. A path has one fault at a time; putting another in place of a HOLD does not free the
// requests already held, which wait for the path to leave the table.
void WebService::fault(const std::string& path, Fault fault, int status)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _faults[withoutLeadingSlash(path)] = {fault, status};
}

void WebService::clearFault(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _faults.erase(withoutLeadingSlash(path));
    }
    // One condition variable serves all paths, so everyone is woken and each waiter checks its own
    // path again.
    _faultCleared.notify_all();
}

void WebService::setRecording(bool recording)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _recording = recording;
    if (!recording) {
        _received.clear();
    }
}

std::vector<WebService::Received> WebService::received() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _received;
}

std::vector<WebService::Received> WebService::received(const std::string& path) const
{
    const std::string wanted = withoutLeadingSlash(path);
    std::vector<Received> matching;
    // received() takes the lock and returns a copy. The mutex is not recursive, so this method
    // must not hold it around the call.
    for (const Received& request : received()) {
        if (request.path == wanted) {
            matching.push_back(request);
        }
    }
    return matching;
}

void WebService::clearReceived()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _received.clear();
}

void WebService::wait()
{
    _thread.join();
}

std::string WebService::encipheredBody(const std::string& plainText)
{
    // Made once and kept: clients on many threads must not each autorelease a cipher into
    // the engine's pool, which belongs to one thread. Enciphering itself holds no state.
    static zf::core::Cipher* const shared = [] {
        zf::core::Cipher* made = cipher::create(cipher::Type::SERVICE);
        made->retain();
        return made;
    }();
    return DATA_PREFIX + shared->encrypt(plainText);
}

// Pairs are split before they are decoded, so an escaped "&" or "=" stays part of its key or
// value. Only the first "=" separates: "k=a=b" gives k the value "a=b". A key without "=" gets an
// empty value, empty pairs are skipped, and the last of several equal keys wins: "a=1&&b&a=2"
// gives a "2" and b "".
WebService::Parameters WebService::parseParameters(const std::string& plainText)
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

// Fills in the record even when it returns false, so that serve() can keep malformed requests too.
// A POST with an empty body is well formed and has no parameters.
bool WebService::record(const httplib::Request& request, const std::string& body, Received* received)
{
    *received = {request.method, withoutLeadingSlash(request.path), body, {}, {}};
    const std::size_t prefixLength = std::char_traits<char>::length(DATA_PREFIX);
    if (body.compare(0, prefixLength, DATA_PREFIX) == 0) {
        received->plainText = decipher(body.substr(prefixLength));
        received->parameters = parseParameters(received->plainText);
        // An empty result from a non-empty cipher text counts as a failed deciphering. A bare
        // "data=" carries no cipher text and passes.
        if (received->plainText.empty() && body.size() > prefixLength) {
            return false;
        }
    } else if (request.method == "GET") {
        for (const auto& [key, value] : request.params) {
            received->parameters[key] = value;
        }
    } else if (!body.empty()) {
        return false;
    }
    // Checked after percent-decoding, so a NUL written as "%00" is caught as well.
    for (const auto& [key, value] : received->parameters) {
        if (key.find('\0') != std::string::npos || value.find('\0') != std::string::npos) {
            return false;
        }
    }
    return true;
}

// An exact route goes before the folders, and those are tried in sorted order: with "a/" and
// "a/b/" both registered, "a/b/c.png" goes to "a/". The folder path itself does not match. The
// result points into the table, so the caller must copy the handler before it gives up the lock.
const WebService::GetHandler* WebService::getRoute(const std::string& path) const
{
    const auto found = _getRoutes.find(path);
    if (found != _getRoutes.end()) {
        return &found->second;
    }
    for (const auto& [folder, handler] : _getFolders) {
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0) {
            return &handler;
        }
    }
    return nullptr;
}

void WebService::serve(const httplib::Request& request, const std::string& body, httplib::Response& response)
{
    std::unique_lock<std::mutex> lock(_mutex);
    Received received;
    const bool wellFormed = record(request, body, &received);
    if (_recording) {
        _received.push_back(received);
    }
    if (!wellFormed) {
        response.status = 400;
        return;
    }
    const auto fault = _faults.find(received.path);
    if (fault != _faults.end()) {
        answerFault(fault->second, received.path, response, lock);
        // Waiting in a HOLD gives up the lock, so the iterator may be stale by now and the path is
        // looked up again. If the fault is gone, the request goes on to its normal route;
        // otherwise the answer set above stands.
        if (_faults.count(received.path) != 0) {
            return;
        }
    }
    if (request.method == "GET") {
        const GetHandler* route = getRoute(received.path);
        if (route == nullptr) {
            response.status = 404;
            return;
        }
        if (!hasPlainSegments(received.path)) {
            response.status = 400;
            return;
        }
        // The copy stays valid if the route is replaced while the handler runs. Without the lock,
        // a slow handler does not block other requests and may itself call the service.
        const GetHandler handler = *route;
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
    const PostRoute route = found->second;
    // Uses the parameter text as sent, so "a=1&b=2" and "b=2&a=1" are kept as two answers.
    const std::pair<std::string, std::string> answerKey {received.path, received.plainText};
    // Read before the answer is built: a change while it is built makes it stale at once.
    const std::uint64_t version = route.version ? route.version() : 0;
    if (route.version) {
        // A kept body is already enciphered, so a hit skips both the handler and the cipher.
        const auto kept = _keptAnswers.find(answerKey);
        if (kept != _keptAnswers.end() && kept->second.version == version) {
            response.status = kept->second.status;
            response.set_content(kept->second.body, "application/octet-stream");
            return;
        }
    }
    // Two equal requests may both build the answer at this point; the later one to finish
    // overwrites the kept entry.
    lock.unlock();
    const Answer answer = route.handler(received.parameters);
    const std::string answerText = encipher(answer.json);
    lock.lock();
    if (route.version) {
        // Replacing an entry adds none, so only a new key at the limit empties the table.
        if (_keptAnswers.size() >= MAX_KEPT_ANSWERS && _keptAnswers.count(answerKey) == 0) {
            _keptAnswers.clear();
        }
        // Stored under the version read earlier: if that was 7 and the count moved to 8 during the
        // build, the next request reads 8, finds 7 and builds again.
        _keptAnswers[answerKey] = {version, answer.status, answerText};
    }
    response.status = answer.status;
    response.set_content(answerText, "application/octet-stream");
}

// The caller passes its held lock, because HOLD must release it while waiting; otherwise
// clearFault() could never take it to end the wait.
void WebService::answerFault(const ScriptedFault& fault, const std::string& path, httplib::Response& response,
                                 std::unique_lock<std::mutex>& lock)
{
    switch (fault.fault) {
    case Fault::STATUS_CODE:
        response.status = fault.status;
        return;
    case Fault::HOLD:
        _faultCleared.wait(lock, [this, &path] { return _stopping || _faults.count(path) == 0; });
        if (_stopping) {
            response.status = 503;
        }
        return;
    case Fault::CLOSE:
        response.set_chunked_content_provider("application/octet-stream",
                                              [](std::size_t, httplib::DataSink&) { return false; });
        return;
    case Fault::UNDECIPHERABLE:
        response.status = 200;
        response.set_content("this is no cipher text", "application/octet-stream");
        return;
    case Fault::NOT_AN_OBJECT:
        response.status = 200;
        response.set_content(encipher("[\"not\", \"an object\"]"), "application/octet-stream");
        return;
    }
}

// Called by serve() without the lock, so several worker threads may be in here at once.
std::string WebService::encipher(const std::string& text)
{
    return _cipher->encrypt(text);
}

std::string WebService::decipher(const std::string& text)
{
    return _cipher->decrypt(text);
}

} // namespace game_service
