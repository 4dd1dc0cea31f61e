#include "tests/support/MissingResourceListener.h"

#include <gmock/gmock.h>

// The tests' main: gtest's, with missing pictures and shaders turned into failures. The
// listener runs before the result printer, so a test it fails is printed as failed.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new MissingResourceListener());
    if (printer != nullptr) {
        listeners.Append(printer);
    }
    return RUN_ALL_TESTS();
}
