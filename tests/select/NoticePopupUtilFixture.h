#pragma once

#include "platform/storage/Clock.h"
#include "tests/select/HubFixture.h"

namespace select_test {

// The hub fixture on a stopped clock, with the installed version "1.0.0".
class NoticePopupUtilFixture : public HubFixture {
protected:
    static constexpr std::time_t NOW = 1'800'000'000;
    static constexpr int DAY = 86400;

    void SetUp() override
    {
        HubFixture::SetUp();
        platform::Clock::setTime(NOW);
    }

    void TearDown() override
    {
        platform::Clock::useSystemClock();
        HubFixture::TearDown();
    }
};

} // namespace select_test
