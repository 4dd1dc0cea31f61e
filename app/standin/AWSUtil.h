#pragma once

// The cloud services' set-up, until the online services are built: there is no region or
// identity pool to configure yet.
class AWSUtil {
public:
    AWSUtil() = delete;

    static void configure() {}
};
