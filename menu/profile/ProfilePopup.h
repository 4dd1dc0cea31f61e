#pragma once

#include "app/popup/ClosablePopup.h"
#include "platform/ui/EditBoxDelegate.h"

#include <string>

class CountryFlag;
class ProfilePicture;

namespace platform {
class EditBox;
class Sprite;
} // namespace platform

// The player's own profile. Signed out: an invitation to connect. Signed in: the round
// picture with a camera button that picks a new one, the country flag that opens the
// country picker, the name in an edit box and six statistics tiles.
// A new name or country goes to the web API and is stored only as the answer confirms it.
class ProfilePopup : public ClosablePopup, public platform::EditBoxDelegate {
public:
    enum Item : int {
        COIN = 0,
        CLEARED_STAGES = 1,
        STANDARD_PENS = 2,
        SPECIAL_PENS = 3,
        PLAYS = 4,
        PUBLISHED_STAGES = 5,
    };

    static constexpr int NAME_LENGTH = 13;
    static constexpr const char* NAME_SUFFIX = "...";

    static ProfilePopup* create(const Callback& callback);
    ~ProfilePopup() override;

    Popup::Type getType() const override { return Popup::PROFILE; }
    // The value text of a tile.
    static std::string itemText(Item item);
    // The stored name as the box shows it.
    static std::string displayName(const std::string& name);

    void showConnectMessages();
    void showProfile();
    void onTouchFlagButton(platform::Ref* sender);
    // Picks a new own picture; nothing without an own id that can name its file.
    void onTouchCameraButton(platform::Ref* sender);

    void editBoxEditingDidBegin(platform::EditBox* editBox) override;
    void editBoxReturn(platform::EditBox* editBox) override;

    platform::Node* getContentNode() const { return _contentNode; }
    platform::Menu* getProfileMenu() const { return _profileMenu; }
    // Null on the invitation face.
    platform::EditBox* getNameEditBox() const { return _nameEditBox; }
    platform::Sprite* getEditIcon() const { return _editIcon; }
    CountryFlag* getCountryFlag() const { return _countryFlag; }
    ProfilePicture* getProfilePicture() const { return _profilePicture; }
    platform::MenuItem* getConnectButton() const { return _connectButton; }
    // Null on the invitation face.
    platform::MenuItem* getCameraButton() const { return _cameraButton; }

protected:
    ProfilePopup() = default;
    virtual bool initWithCallback(const Callback& callback);

private:
    void clearFace();
    void onConnectTouched();
    void showProfileHeader();
    void showProfileContent();
    void showProfilePicture();
    void sendName(const std::string& name);
    void sendCountryCode(const std::string& code);
    bool isOpen() const;

    platform::Node* _contentNode = nullptr;
    platform::Menu* _profileMenu = nullptr;
    platform::EditBox* _nameEditBox = nullptr;
    platform::Sprite* _editIcon = nullptr;
    CountryFlag* _countryFlag = nullptr;
    ProfilePicture* _profilePicture = nullptr;
    platform::MenuItem* _connectButton = nullptr;
    platform::MenuItem* _cameraButton = nullptr;
};
