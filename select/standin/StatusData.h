#pragma once

#include <string>

// The sections of the remote status file that the hub's notices read; every
// section is empty until a status file was loaded.
struct StatusData {
    struct Version {
        std::string version;
        bool force = false;
    };
    struct Information {
        int id = 0;
        std::string imageUrl;
    };
    struct Review {
        bool enabled = false;
        int clearThreshold = 0;
    };
    struct HouseAd {
        std::string imageUrl;
        std::string linkUrl;
    };

    Version version;
    Information information;
    Review review;
    HouseAd houseAd;
};
