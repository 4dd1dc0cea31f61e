#pragma once

#include <string>

// Dotted version numbers against the installed application's version.
class VersionUtil {
public:
    enum Order : int { INSTALLED_NEWER = 0, SAME = 1, GIVEN_NEWER = 2, NOT_COMPARED = 3 };

    VersionUtil() = delete;

    // Compares part by part over the parts both versions have; a part that is not
    // a decimal number reads as 0.
    static int getComparedOrder(const std::string& version);
    static bool isVersionInstalled(const std::string& version);
};
