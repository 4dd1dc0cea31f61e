#pragma once

#include "platform/scene/Node.h"

#include <memory>
#include <string>
#include <utility>

namespace platform {
class Image;
class Sprite;
class Texture2D;
} // namespace platform

// A player's round, framed picture: the default face until the player's picture is there,
// for the own player from the texture kept in memory or the own picture file, else
// downloaded from the storage host (the own 150-pixel one is kept and saved then).
class ProfilePicture : public platform::Node {
public:
    enum FrameType : int {
        DEFAULT = 0,
        PLAIN = 1,
    };
    enum PictureType : int {
        SIZE_80 = 0,
        SIZE_120 = 1,
        SIZE_150 = 2,
    };

    static constexpr float FULL_SIZE = 150.0f;
    static constexpr float MASK_THRESHOLD = 0.01f;

    ~ProfilePicture() override { *_alive = nullptr; }

    static ProfilePicture* create(const std::string& userId, FrameType frameType, PictureType pictureType,
                                  bool useKeptTexture);
    // The writable path, "pic", the id and ".png"; empty for an id that could not name a
    // file safely (empty, longer than 64, or other than letters, digits, "-" and "_").
    static std::string getPictureFileName(const std::string& userId);
    // The picture's size as its remote name gives it: "80", "120" or "150".
    static std::string sizeText(PictureType pictureType);
    // The public address of the player's picture of that size; empty for an id that is
    // not as plain as a file name needs it.
    static std::string getPictureURLPath(const std::string& userId, PictureType pictureType);

    void setColor(const platform::Color3B& color) override;

    const std::string& getUserId() const { return _userId; }
    // Null once a picture replaced it.
    platform::Sprite* getDefaultPicture() const { return _defaultPicture; }
    // A download of the picture is out and has not answered yet.
    bool isWaitingForPicture() const { return _waitingForPicture; }

private:
    explicit ProfilePicture(std::string userId) : _userId(std::move(userId)) {}
    bool initWithTypes(FrameType frameType, PictureType pictureType, bool useKeptTexture);
    void showOwnPictureFile(const std::string& path, PictureType pictureType);
    void requestS3Picture(PictureType pictureType);
    void clipping(platform::Texture2D* texture, PictureType pictureType);
    // The own 150-pixel picture is kept and saved whether or not the node is still there.
    static void keepOwnPicture(const std::string& userId, platform::Image* image, platform::Texture2D* texture,
                               PictureType pictureType);
    void destroyDefaultPicture();

    std::string _userId;
    platform::Sprite* _frameSprite = nullptr;
    platform::Sprite* _defaultPicture = nullptr;
    bool _waitingForPicture = false;
    // Null once the node is gone: a picture that arrives later is not shown.
    std::shared_ptr<ProfilePicture*> _alive = std::make_shared<ProfilePicture*>(this);
};
