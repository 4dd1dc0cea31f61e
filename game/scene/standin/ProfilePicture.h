#pragma once

#include "platform/scene/Node.h"

#include <string>

// A user's round profile picture, until the profile screens are built: a grey disc of
// the picture size; the picture itself is never fetched.
class ProfilePicture : public platform::Node {
public:
    enum FrameType : int { DEFAULT = 0 };
    enum PictureType : int { SIZE_80 = 0 };
    static constexpr float SIZE_80_SIDE = 80.0f;

    static ProfilePicture* create(const std::string& userId, FrameType frameType, PictureType pictureType,
                                  bool useCachedOwnPicture);

    const std::string& getUserId() const { return _userId; }

private:
    ProfilePicture() = default;
    bool initWithUser(const std::string& userId, PictureType pictureType);

    std::string _userId;
};
