#include "core/web/ServiceRequest.h"

#include "core/web/ImageRequest.h"
#include "core/web/NetworkUtils.h"
#include "core/web/ServiceStatusRequest.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using zf::core::ServiceRequest;

namespace {

class ServiceRequestTest : public ::testing::Test {
protected:
    ServiceRequestTest()
    {
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        standIns.install();
    }
    ~ServiceRequestTest() override
    {
        // The requests made by a test belong to the pool, which outlives the fixture; draining it
        // keeps them from piling up across tests.
        platform::AutoreleasePool::getInstance().drain();
        platform::AndroidLog::getInstance().setStderrEnabled(true);
    }

    platform::AudioEngine audio;
    platform::JavaStandIns standIns {&audio};
};

using Params = std::vector<std::pair<std::string, std::string>>;

struct ParameterCase {
    ServiceRequest::Type type;
    Params params; // added in this order
    std::string expected;
};

TEST_F(ServiceRequestTest, ParameterTextByMethod)
{
    using Type = ServiceRequest::Type;
    // GET turns the value "x y" into "x+y" and "~" into "%7E". In the other methods a space stays
    // as it is, while &, =, % and + are escaped in keys as well as values, so "50% +1" becomes
    // "50%25 %2B1".
    const ParameterCase cases[] = {
        {Type::GET, {}, ""},
        {Type::POST, {}, ""},
        {Type::GET, {{"b", "x y"}, {"a", "1"}}, "a=1&b=x+y"},
        {Type::POST, {{"b", "x y"}, {"a", "1"}}, "a=1&b=x y"},
        // Keys sort byte-wise: upper case before lower case.
        {Type::GET, {{"b", "1"}, {"B", "2"}, {"a", "3"}}, "B=2&a=3&b=1"},
        {Type::POST, {{"k", "first"}, {"k", "second"}}, "k=second"},
        // GET values go through the Java side's escaping; keys never do.
        {Type::GET, {{"q", "1&admin=1"}, {"a b", "~"}}, "a b=%7E&q=1%26admin%3D1"},
        // Outside text cannot add or override a parameter of a body.
        {Type::POST, {{"q", "1&admin=1"}, {"admin", "0"}}, "admin=0&q=1%26admin%3D1"},
        {Type::PUT, {{"k+%", "50% +1"}}, "k%2B%25=50%25 %2B1"},
        {Type::DELETE, {{"a&b=c", "x"}}, "a%26b%3Dc=x"},
        {Type::POST, {{"t", "\xE3\x81\x82/?#;\"'"}}, "t=\xE3\x81\x82/?#;\"'"},
    };
    for (const ParameterCase& c : cases) {
        ServiceRequest* request = ServiceRequest::create();
        request->setType(c.type);
        for (const auto& [key, value] : c.params) {
            // Adding a key again replaces its value, so k=first followed by k=second leaves one
            // pair.
            request->addParam(key, value);
        }
        EXPECT_EQ(request->getRequestData(), c.expected) << "method " << static_cast<int>(c.type);
    }
}

TEST_F(ServiceRequestTest, TypedParametersAreStoredAsText)
{
    ServiceRequest* request = ServiceRequest::create();
    request->setType(ServiceRequest::Type::POST);
    // Floats are written with six decimals. The values used are exact in binary, so no rounding
    // shows in the text.
    request->addParam("a", 1.5f);
    request->addParam("b", 0.5f);
    request->addParam("c", -1.25f);
    request->addParam("d", -42);
    request->addParam("e", 2147483647);
    request->addParam("f", true);
    request->addParam("g", false);
    // A literal needs an overload for const char*. Without one, C++ prefers the conversion to bool
    // over the one to std::string, and the value would be stored as 1.
    request->addParam("h", "text");
    // A null pointer is stored as an empty value, and its key is still sent as "i=".
    request->addParam("i", static_cast<const char*>(nullptr));
    request->addParam("j", std::string("s"));
    EXPECT_EQ(request->getRequestData(), "a=1.500000&b=0.500000&c=-1.250000&d=-42&e=2147483647&f=1&g=0&h=text&i=&j=s");
}

TEST_F(ServiceRequestTest, WithoutTheJavaMethodGetValuesAreEmpty)
{
    // With no Java method to call, escaping gives an empty string. The keys remain and each value
    // is lost, even the number 1, because it too is text by then.
    platform::JavaRegistry emptyJavaSide;
    platform::JavaBridge::setInstance(&emptyJavaSide);
    EXPECT_EQ(zf::core::NetworkUtils::urlencode("x y"), "");
    ServiceRequest* request = ServiceRequest::create();
    request->addParam("b", "x y");
    request->addParam("a", 1);
    EXPECT_EQ(request->getRequestData(), "a=&b=");
    standIns.install();
}

TEST_F(ServiceRequestTest, DefaultsOfEveryRequestKind)
{
    // Pointers to the base class let one loop check the defaults that the three kinds share.
    ServiceRequest* requests[] = {ServiceRequest::create(), zf::core::ServiceStatusRequest::create(),
                                  zf::core::ImageRequest::create("https://example.test/p.png")};
    for (ServiceRequest* request : requests) {
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->getType(), ServiceRequest::Type::GET);
        EXPECT_EQ(request->getTimeoutForConnect(), 20);
        EXPECT_EQ(request->getTimeoutForRead(), 20);
        EXPECT_EQ(request->getServerCertificatePath(), "");
        EXPECT_EQ(request->getRequestData(), "");
    }
    EXPECT_EQ(requests[0]->getUrl(), "");
    EXPECT_EQ(requests[2]->getUrl(), "https://example.test/p.png");
}

} // namespace
