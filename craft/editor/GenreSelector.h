/*
 * Holds the genre tabs and turns the selection of one into a single callback to the owner.
 */
#pragma once

#include "core/Uncopyable.h"
#include "craft/editor/FocusableGenre.h"
#include "platform/base/Vector.h"
#include "platform/scene/Node.h"

// The palette's row of genre tabs (genres 0 to 3); the first starts focused.
class GenreSelector : public platform::Node, private zf::core::Uncopyable {
public:
    static GenreSelector* create(const FocusableGenre::GenreCallback& callback);

    const platform::Vector<FocusableGenre*>& getTabs() const { return _tabs; }

private:
    GenreSelector() = default;
    bool initWithCallback(const FocusableGenre::GenreCallback& callback);
    void onGenreSelected(FocusableGenre* tab, craft::genre::Type genre);

    // Filled during init in genre order, so a tab's position equals its genre value.
    platform::Vector<FocusableGenre*> _tabs;
    // May be empty; it is tested before the call.
    FocusableGenre::GenreCallback _callback;
};
