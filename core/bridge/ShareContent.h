#pragma once

#include <string>
#include <vector>

namespace zf {
namespace core {

// What one share hands over: a text, hashtags (each without its "#"), a link, an image on
// the web and an image file on the device. All empty when default-constructed.
class ShareContent {
public:
    const std::string& getText() const { return _text; }
    const std::vector<std::string>& getTags() const { return _tags; }
    const std::string& getUrl() const { return _url; }
    const std::string& getWebImage() const { return _webImage; }
    const std::string& getLocalImage() const { return _localImage; }

    void setText(const std::string& text) { _text = text; }
    // Kept as given.
    void setTags(const std::vector<std::string>& tags) { _tags = tags; }
    void setUrl(const std::string& url) { _url = url; }
    void setWebImage(const std::string& url) { _webImage = url; }
    void setLocalImage(const std::string& path) { _localImage = path; }

private:
    std::string _text;
    std::vector<std::string> _tags;
    std::string _url;
    std::string _webImage;
    std::string _localImage;
};

} // namespace core
} // namespace zf
