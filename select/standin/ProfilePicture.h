#pragma once

#include "platform/scene/Node.h"

#include <string>

// A user's round profile picture, anchored at its centre. Until profiles are built
// it shows the default picture of its size.
class ProfilePicture : public platform::Node {
public:
    enum FrameType : int {
        DEFAULT = 0,
    };
    enum PictureType : int {
        SMALL = 0,
        LARGE = 1,
    };
    static constexpr float SMALL_SIZE = 80.0f;
    static constexpr float LARGE_SIZE = 120.0f;
    static constexpr const char* DEFAULT_PICTURE = "profile_default.png";

    static ProfilePicture* create(const std::string& userId, FrameType frame, PictureType picture, bool useCache);

    const std::string& getUserId() const { return _userId; }

private:
    ProfilePicture() = default;
    bool initWithUser(const std::string& userId, PictureType picture);

    std::string _userId;
};
