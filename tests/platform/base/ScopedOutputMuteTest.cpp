/*
 * Checks that a mute drops both buffered text and bytes written straight to the descriptor, while
 * text printed before and after it still arrives.
 */
#include "platform/base/ScopedOutputMute.h"

#include <gtest/gtest.h>

#include <unistd.h>

using platform::ScopedOutputMute;

TEST(ScopedOutputMute, DropsWhatTheStreamAndItsDescriptorReceiveOnlyWhileItLives)
{
    testing::internal::CaptureStdout();
    std::printf("before ");
    {
        ScopedOutputMute mute(stdout);
        std::printf("buffered ");
        const char direct[] = "direct ";
        // The write must still report full success.
        ASSERT_EQ(write(fileno(stdout), direct, sizeof direct - 1), static_cast<ssize_t>(sizeof direct - 1));
    }
    std::printf("after");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "before after");
}
