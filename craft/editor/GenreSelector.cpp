/*
 * Lays out one tab per palette genre in a horizontal menu and passes a tab's selection on to the
 * owner. Each tab reports through the lambda given at its creation; the handler first unfocuses
 * the tabs of the other genres and then calls the stored callback.
 */
#include "craft/editor/GenreSelector.h"

#include "core/PointUtils.h"
#include "ui/menu/HorizontalMenu.h"

#include <new>

GenreSelector* GenreSelector::create(const FocusableGenre::GenreCallback& callback)
{
    auto* selector = new (std::nothrow) GenreSelector();
    return platform::autoreleaseIfInitialized(selector, selector != nullptr && selector->initWithCallback(callback));
}

bool GenreSelector::initWithCallback(const FocusableGenre::GenreCallback& callback)
{
    if (!Node::init()) {
        return false;
    }
    _callback = callback;
    HorizontalMenu* menu = HorizontalMenu::create(0);
    if (menu == nullptr) {
        return false;
    }
    for (craft::genre::Type genre :
         {craft::genre::SHAPES, craft::genre::DYNAMIC_SHAPES, craft::genre::GIMMICKS, craft::genre::WALLS}) {
        FocusableGenre* tab = FocusableGenre::create(
            genre, [this](FocusableGenre* sender, craft::genre::Type selected) { onGenreSelected(sender, selected); });
        if (tab == nullptr) {
            return false;
        }
        if (genre == craft::genre::SHAPES) {
            tab->focus();
        }
        _tabs.pushBack(tab);
        menu->add(tab);
    }
    // Taken once the menu holds its tabs, and set before the centring below, which is worked out
    // against this node.
    setContentSize(menu->getContentSize());
    menu->setPosition(zf::core::PointUtils::pointToParent(menu, this, zf::core::PointUtils::HPos::CENTER,
                                                          zf::core::PointUtils::VPos::CENTER));
    addChild(menu);
    return true;
}

void GenreSelector::onGenreSelected(FocusableGenre* tab, craft::genre::Type genre)
{
    // Only the other tabs change here: selecting genre 2 unfocuses 0, 1 and 3 and leaves the
    // chosen tab's own state alone.
    for (FocusableGenre* other : _tabs) {
        if (other->getGenre() != genre) {
            other->unfocus();
        }
    }
    if (_callback) {
        _callback(tab, genre);
    }
}
