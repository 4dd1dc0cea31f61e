#pragma once

#include <string>

namespace platform {

class EditBox;

// Hears an edit box's editing session.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) {}
    // Every end of editing: the return key and Escape alike.
    virtual void editBoxEditingDidEnd(EditBox* editBox) {}
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {}
    // The return key ("done"), after editBoxEditingDidEnd.
    virtual void editBoxReturn(EditBox* editBox) {}
};

} // namespace platform
