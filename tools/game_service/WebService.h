#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace zf {
namespace core {
class Cipher;
} // namespace core
} // namespace zf

namespace game_service {

// The game web API on 127.0.0.1 over HTTPS. POST routes get the deciphered,
// percent-decoded parameters of the "data=" body and return the JSON text to answer, which
// goes out enciphered with the game's service cipher; GET routes answer raw bytes. A body
// that is no "data=" form, or a parameter holding a NUL, is answered 400, any other method 405. Faults are
// scripted per path and every request is recorded while recording is on.
// Paths are given without the leading "/", as they follow the API domain.
class WebService {
public:
    using Parameters = std::map<std::string, std::string>;

    // The answer of a POST route: plain JSON text, enciphered on the way out.
    struct Answer {
        Answer(std::string json) : json(std::move(json)) {}
        Answer(int status, std::string json) : status(status), json(std::move(json)) {}
        int status = 200;
        std::string json;
    };

    // The answer of a GET route, sent as it is.
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
    };

    struct Received {
        std::string method;
        std::string path;
        std::string body;
        // The deciphered parameter text of a "data=" body; empty for any other body.
        std::string plainText;
        Parameters parameters;
    };

    // The largest request body served; a longer one is answered 413.
    static constexpr std::size_t MAX_BODY_BYTES = 4 * 1024 * 1024;

    using PostHandler = std::function<Answer(const Parameters&)>;
    using GetHandler = std::function<Reply(const Received&)>;
    // A count that moves on whenever what a route answers from changes; read under the
    // service's lock, so it must not call back into the service.
    using Version = std::function<std::uint64_t()>;

    enum class Fault {
        // Answers the fault's status code (500 unless given) with an empty body.
        STATUS_CODE,
        // Answers nothing until the fault is cleared or the service ends.
        HOLD,
        // Drops the connection once the headers are out, before any body.
        CLOSE,
        // Answers 200 with a body that does not decipher.
        UNDECIPHERABLE,
        // Answers 200 with a body that deciphers to JSON that is not an object.
        NOT_AN_OBJECT,
    };

    // Serves with "<certificate>.crt" and ".key" on the given port, or on a free one for 0.
    explicit WebService(const std::string& certificate, int port = 0);
    ~WebService();

    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    // The base URL for PlinkoraRequest::API_DOMAIN, ending in "/".
    std::string domain() const;
    std::string url(const std::string& path) const { return domain() + path; }
    int port() const { return _port; }

    void route(const std::string& path, PostHandler handler);
    // A route whose answer depends only on the parameter text and what the version counts:
    // each answer is built and enciphered once, then sent again while the version stays.
    void routeKept(const std::string& path, PostHandler handler, Version version);
    void routeGet(const std::string& path, GetHandler handler);
    // Serves GETs of every path under the folder ("a/b/" serves "a/b/c/d.png") that has no
    // route of its own; a path with an empty, "." or ".." segment is answered 400.
    void routeGetUnder(const std::string& folder, GetHandler handler);

    void fault(const std::string& path, Fault fault, int status = 500);
    // Ends a fault; held requests of the path then get their answer.
    void clearFault(const std::string& path);

    // Whether requests are kept for received(); on until turned off (a service that only
    // serves keeps none).
    void setRecording(bool recording);
    std::vector<Received> received() const;
    std::vector<Received> received(const std::string& path) const;
    void clearReceived();

    // Blocks until the service is stopped from another thread (for a program that only serves).
    void wait();

    // The "data=" body of a parameter text, enciphered as the game does.
    static std::string encipheredBody(const std::string& plainText);
    // The parameters of a plain parameter text: "&"-separated pairs, keys and values percent-decoded.
    static Parameters parseParameters(const std::string& plainText);

private:
    struct ScriptedFault {
        Fault fault = Fault::STATUS_CODE;
        int status = 500;
    };

    struct PostRoute {
        PostHandler handler;
        // Null for a route whose answers are built for each request.
        Version version;
    };

    // An enciphered answer and the version it was built at.
    struct KeptAnswer {
        std::uint64_t version = 0;
        int status = 200;
        std::string body;
    };

    void serve(const httplib::Request& request, const std::string& body, httplib::Response& response);
    // Under the lock: the route of a GET path, or null.
    const GetHandler* getRoute(const std::string& path) const;
    // False when the request is malformed: a body that is no "data=" form or a NUL in a parameter.
    bool record(const httplib::Request& request, const std::string& body, Received* received);
    void answerFault(const ScriptedFault& fault, const std::string& path, httplib::Response& response,
                     std::unique_lock<std::mutex>& lock);
    std::string encipher(const std::string& text);
    std::string decipher(const std::string& text);

    std::unique_ptr<httplib::Server> _server;
    int _port = -1;
    std::thread _thread;
    zf::core::Cipher* _cipher = nullptr;
    mutable std::mutex _mutex;
    std::condition_variable _faultCleared;
    bool _stopping = false;
    bool _recording = true;
    std::map<std::string, PostRoute> _postRoutes;
    // By path and parameter text.
    std::map<std::pair<std::string, std::string>, KeptAnswer> _keptAnswers;
    std::map<std::string, GetHandler> _getRoutes;
    std::map<std::string, GetHandler> _getFolders;
    std::map<std::string, ScriptedFault> _faults;
    std::vector<Received> _received;
};

} // namespace game_service
