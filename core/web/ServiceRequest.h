#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <map>
#include <string>

namespace zf {
namespace core {

// One web request: URL, method, parameters, time-outs and the certificate the
// server must verify against. Sent through Service::request.
class ServiceRequest : public platform::Ref, private Uncopyable {
public:
    // The numbers are the engine request's method numbers.
    enum class Type { GET = 0, POST = 1, PUT = 2, DELETE = 3 };

    static constexpr int DEFAULT_TIMEOUT_SECONDS = 20;

    static ServiceRequest* create();
    ~ServiceRequest() override = default;

    // Subclasses fill the URL, the method and the parameters here.
    virtual bool init();
    virtual int getTimeoutForConnect() const { return _timeoutForConnect; }
    virtual int getTimeoutForRead() const { return _timeoutForRead; }
    // The parameters as "key=value" pairs joined by "&", in ascending key order.
    // GET values go through NetworkUtils::urlencode; for the other methods the
    // bytes "%", "&", "=" and "+" of keys and values are percent-encoded, so a
    // value can never add or override a parameter. Subclasses may send a body of their own.
    virtual std::string getRequestData() const;

    const std::string& getUrl() const { return _url; }
    void setUrl(const std::string& url) { _url = url; }
    Type getType() const { return _type; }
    void setType(Type type) { _type = type; }

    // Each stores one text under the key, replacing an earlier value.
    void addParam(const std::string& key, const std::string& value);
    void addParam(const std::string& key, const char* value);
    void addParam(const std::string& key, int value);
    void addParam(const std::string& key, float value);
    void addParam(const std::string& key, bool value);

    void setTimeoutForConnect(int seconds) { _timeoutForConnect = seconds; }
    void setTimeoutForRead(int seconds) { _timeoutForRead = seconds; }

    // Empty: the server is verified against the system trust store.
    const std::string& getServerCertificatePath() const { return _serverCertificatePath; }
    void setServerCertificatePath(const std::string& path) { _serverCertificatePath = path; }

protected:
    ServiceRequest() = default;

private:
    std::string _url;
    Type _type = Type::GET;
    std::map<std::string, std::string> _params;
    int _timeoutForConnect = DEFAULT_TIMEOUT_SECONDS;
    int _timeoutForRead = DEFAULT_TIMEOUT_SECONDS;
    std::string _serverCertificatePath;
};

} // namespace core
} // namespace zf
