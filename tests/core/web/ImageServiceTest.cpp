/*
 * Fetches pictures from a local test server and checks that each request ends in exactly one
 * callback, with either a decoded image or a failure code. A test first tells the server what to
 * answer, then calls the fixture's fetch, which runs frames until a callback has counted itself in
 * a shared outcome. The tests compare only the plain numbers copied into that outcome.
 */
#include "core/web/ImageService.h"

#include "core/web/ImageRequest.h"
#include "core/web/ImageResponse.h"
#include "core/web/ServiceFailureResponse.h"
#include "platform/render/Image.h"

#include "tests/core/PictureBytes.h"
#include "tests/core/WebServiceFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using zf::core::ImageRequest;
using zf::core::ImageResponse;
using zf::core::ImageService;
using zf::core::ServiceFailureResponse;

namespace {

class ImageServiceTest : public WebServiceFixture {
protected:
    struct Outcome {
        int successes = 0;
        int failures = 0;
        int width = 0;
        int statusCode = 0;
    };

    Outcome fetch(const std::string& target)
    {
        ImageRequest* request = ImageRequest::create(server.url(target));
        request->setServerCertificatePath(certificate("a"));
        // Shared, so an answer that comes after a failed wait has somewhere to go.
        auto outcome = std::make_shared<Outcome>();
        ImageService::fetch(
            request,
            [outcome](ImageResponse* response) {
                ++outcome->successes;
                // The width is copied out here, so that nothing later depends on the response
                // outliving the callback.
                outcome->width = response->getImage()->getWidth();
            },
            [outcome](ServiceFailureResponse* failure) {
                ++outcome->failures;
                outcome->statusCode = failure->getStatusCode();
            });
        // This must be EXPECT, since gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(runFramesUntil([&] { return outcome->successes + outcome->failures > 0; }));
        // Two more frames give a second callback time to show up. A sum of 1 then rules out both a
        // repeat and a success paired with a failure.
        runFrames(2);
        EXPECT_EQ(outcome->successes + outcome->failures, 1);
        return *outcome;
    }
};

TEST_F(ImageServiceTest, APictureArrivesDecoded)
{
    const std::string png = [] {
        const auto bytes = picture_bytes::png(7, 3);
        return std::string(bytes.begin(), bytes.end());
    }();
    server.answer("/picture.png", 200, png);
    const Outcome outcome = fetch("/picture.png");
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(outcome.width, 7);
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].method, "GET");
    EXPECT_EQ(server.received()[0].target, "/picture.png");
}

TEST_F(ImageServiceTest, FailuresCarryTheirCode)
{
    server.answer("/page.html", 200, "<html><body>moved</body></html>");
    server.answer("/gone.png", 404, "missing");
    struct Case {
        std::string target;
        int statusCode;
    };
    // The page arrives with status 200 but does not decode, so it fails with a code of the
    // service's own. The 404 is passed on as received.
    const Case cases[] = {{"/page.html", ServiceFailureResponse::UNREADABLE_BODY}, {"/gone.png", 404}};
    for (const Case& c : cases) {
        const Outcome outcome = fetch(c.target);
        EXPECT_EQ(outcome.failures, 1) << c.target;
        EXPECT_EQ(outcome.statusCode, c.statusCode) << c.target;
    }
}

} // namespace
