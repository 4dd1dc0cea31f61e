#pragma once

#include "core/web/ServiceResponse.h"

#include <vector>

namespace platform {
class Image;
}

namespace zf {
namespace core {

// A downloaded picture, decoded at creation; it owns the image.
class ImageResponse : public ServiceResponse {
public:
    // Pictures wider or taller than this are refused.
    static constexpr int MAX_DIMENSION = 4096;

    // Null when the body is no PNG or JPEG picture within MAX_DIMENSION on each side.
    static ImageResponse* create(const std::vector<char>& body);
    ~ImageResponse() override;

    bool init(const std::vector<char>& body) override;

    // Retain it to keep it beyond the response.
    platform::Image* getImage() const { return _image; }

protected:
    ImageResponse() = default;

private:
    platform::Image* _image = nullptr;
};

} // namespace core
} // namespace zf
