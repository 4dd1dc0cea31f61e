#pragma once

#include "app/common/SpriteFrameManager.h"
#include "app/common/SpriteType.h"
#include "app/popup/Popup.h"
#include "core/localize/Language.h"
#include "platform/render/LayerColor.h"
#include "platform/render/MissingResources.h"
#include "platform/scene/EventTouch.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/ScrollView.h"
#include "tests/select/HubFixture.h"
#include "tests/support/RawKey.h"
#include "tests/support/StageServiceFixture.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <string>
#include <typeinfo>
#include <vector>

namespace gallery_test {

// A fault the gallery found on one screen: the screen's name, what is wrong, and with what.
struct Finding {
    std::string screen;
    std::string fault;
    std::string subject;

    std::string text() const { return screen + ": " + fault + " (" + subject + ")"; }
};

// A fault already known to be on a screen. It must still show: an entry whose fault is gone
// fails, so that the list shrinks with the fixes; one seen only in some runs is let be.
struct KnownFault {
    std::string screen;
    std::string fault;
    bool everyRun = true;
};

// Faults the gallery knows of, to go when their fixes are merged.
inline const std::vector<KnownFault>& knownFaults()
{
    static const std::string OFF_SCREEN = "item off the screen";
    static const std::vector<KnownFault> faults = {
        // The editor's closed palette parks its genre tabs below the screen.
        {"EditorScene", OFF_SCREEN},
    };
    return faults;
}

// The hub fixture over the test stage service with every sheet a popup or screen asks for
// loaded, and the gallery's look at a shown screen: its picture is kept in the test output,
// and every shown menu item must lie on the screen and on its popup's card, answer a touch at
// its drawn centre alone, overlap no other item; no text may be a raw localisation key and no
// sprite frame asked for may be missing.
class GalleryFixture : public test_support::WithStageService<select_test::HubFixture> {
protected:
    static constexpr float WIDTH = 1136.0f;
    static constexpr float HEIGHT = 640.0f;

    void SetUp() override
    {
        WithStageService::SetUp();
        // Only the sheets the game loads at start-up stay loaded; a scene loads its own, and a
        // popup is shown over the sheets of the scene that opens it.
        sheets.release();
        sheets.holdStartUpSheets();
        EXPECT_EQ(missingFrames(), std::vector<std::string>());
    }

    void TearDown() override
    {
        releaseSheets();
        WithStageService::TearDown();
    }

    // Loads the sheets, as a scene does, until releaseSheets().
    void holdSheets(const std::vector<std::string>& sheets)
    {
        for (const std::string& sheet : sheets) {
            SpriteFrameManager::getInstance()->addSpriteFrames(sheet);
            _held.push_back(sheet);
        }
    }
    void releaseSheets()
    {
        for (const std::string& sheet : _held) {
            SpriteFrameManager::getInstance()->removeSpriteFrames(sheet);
        }
        _held.clear();
    }

    // Looks at the screen now shown and the items under `root`.
    void inspect(const std::string& name, platform::Node* root)
    {
        saveScreen(name);
        std::vector<Finding> found;
        const auto report = [&](const std::string& fault, const std::string& subject) {
            found.push_back({name, fault, subject});
        };
        for (const std::string& frame : missingFrames()) {
            report("missing sprite frame", frame);
        }
        std::vector<platform::Label*> labels;
        std::vector<platform::MenuItem*> items;
        collect(root, &labels, &items);
        for (platform::Label* label : labels) {
            if (looksLikeRawKey(label->getString())) {
                report("raw localisation key", label->getString());
            }
        }
        const platform::Rect screen(0, 0, WIDTH, HEIGHT);
        for (platform::MenuItem* item : items) {
            const platform::Rect box = worldBox(item);
            if (!contains(screen, box)) {
                report("item off the screen", describe(item));
            }
            const Popup* popup = popupOf(item);
            if (popup != nullptr && !contains(worldBox(popup->getCard()), box)) {
                report("item off its popup's card", describe(item));
            }
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                if (overlaps(worldBox(items[i]), worldBox(items[j]))) {
                    report("items overlap", describe(items[i]) + " and " + describe(items[j]));
                }
            }
        }
        for (platform::MenuItem* item : items) {
            if (!item->isEnabled()) {
                continue;
            }
            const std::vector<platform::MenuItem*> answered = touchAnswers(items, item);
            if (answered.size() != 1 || answered.front() != item) {
                report("a touch at its centre does not press it alone", describe(item));
            }
        }
        judge(name, found);
    }

private:
    // Sheets the card fixture loads that the game loads only with a scene.
    std::vector<std::string> _held;

    // Sprite frames asked for and not found since the last call, each once.
    static std::vector<std::string> missingFrames()
    {
        std::vector<std::string> names = platform::MissingResources::frames();
        platform::MissingResources::clear();
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }

    // The shown labels and menu items under the node; items scrolled out of their list's view
    // are left out, as a finger cannot reach them, and so are the faces inside an item (a
    // toggle's), which its item answers for.
    static void collect(platform::Node* node, std::vector<platform::Label*>* labels,
                        std::vector<platform::MenuItem*>* items, const platform::Rect* view = nullptr)
    {
        if (!node->isVisible()) {
            return;
        }
        platform::Rect clip;
        std::vector<platform::MenuItem*> faces;
        if (auto* scroll = dynamic_cast<platform::ScrollView*>(node)) {
            clip = spanOf(scroll, platform::Rect(0, 0, scroll->getViewSize().width, scroll->getViewSize().height));
            view = &clip;
        }
        if (auto* label = dynamic_cast<platform::Label*>(node)) {
            labels->push_back(label);
        }
        if (auto* item = dynamic_cast<platform::MenuItem*>(node)) {
            if (view == nullptr || contains(*view, worldBox(item))) {
                items->push_back(item);
            }
            items = &faces;
        }
        for (platform::Node* child : node->getChildren()) {
            collect(child, labels, items, view);
        }
    }

    // The items whose callback a tap at the target's centre calls; every item only records.
    std::vector<platform::MenuItem*> touchAnswers(const std::vector<platform::MenuItem*>& items,
                                                  const platform::MenuItem* target)
    {
        std::vector<platform::MenuItem*> answered;
        for (platform::MenuItem* item : items) {
            item->setCallback([&answered, item](platform::Ref*) { answered.push_back(item); });
        }
        tap(test_support::drawnCentre(target));
        return answered;
    }

    static const Popup* popupOf(const platform::Node* node)
    {
        for (; node != nullptr; node = node->getParent()) {
            if (const auto* popup = dynamic_cast<const Popup*>(node)) {
                return popup;
            }
        }
        return nullptr;
    }
    // The node's content box on the screen; for an item, where the menu hits it.
    static platform::Rect worldBox(const platform::Node* node)
    {
        const platform::Size& size = node->getContentSize();
        return spanOf(node, platform::Rect(0, 0, size.width, size.height));
    }
    // The world box around a rectangle in the node's space.
    static platform::Rect spanOf(const platform::Node* node, const platform::Rect& rect)
    {
        const platform::Vec2 corners[] = {
            node->convertToWorldSpace(platform::Vec2(rect.getMinX(), rect.getMinY())),
            node->convertToWorldSpace(platform::Vec2(rect.getMaxX(), rect.getMinY())),
            node->convertToWorldSpace(platform::Vec2(rect.getMinX(), rect.getMaxY())),
            node->convertToWorldSpace(platform::Vec2(rect.getMaxX(), rect.getMaxY())),
        };
        float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
        for (const platform::Vec2& corner : corners) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
        return platform::Rect(left, bottom, right - left, top - bottom);
    }
    // Within half a unit, for boxes placed at fractions.
    static bool contains(const platform::Rect& outer, const platform::Rect& inner)
    {
        constexpr float SLACK = 0.5f;
        return inner.getMinX() >= outer.getMinX() - SLACK && inner.getMaxX() <= outer.getMaxX() + SLACK &&
            inner.getMinY() >= outer.getMinY() - SLACK && inner.getMaxY() <= outer.getMaxY() + SLACK;
    }
    // Sharing more than a unit each way; boxes that only touch do not overlap.
    static bool overlaps(const platform::Rect& a, const platform::Rect& b)
    {
        constexpr float SLACK = 1.0f;
        return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX()) > SLACK &&
            std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY()) > SLACK;
    }

    // The item's text, or its class, and its box.
    static std::string describe(platform::MenuItem* item)
    {
        std::vector<platform::Label*> labels;
        std::vector<platform::MenuItem*> ignored;
        collect(item, &labels, &ignored);
        const platform::Rect box = worldBox(item);
        const std::string what = labels.empty() ? className(item) : "\"" + labels.front()->getString() + "\"";
        return what + " at " + std::to_string(static_cast<int>(box.getMinX())) + "," +
            std::to_string(static_cast<int>(box.getMinY())) + " " + std::to_string(static_cast<int>(box.size.width)) +
            "x" + std::to_string(static_cast<int>(box.size.height));
    }
    static std::string className(const platform::Node* node)
    {
        int status = 0;
        char* readable = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
        const std::string name = status == 0 ? readable : typeid(*node).name();
        std::free(readable);
        return name;
    }

    // Fails on each finding not known, and on a fault known on the screen that no longer shows.
    static void judge(const std::string& screen, const std::vector<Finding>& found)
    {
        const auto isKnown = [](const Finding& finding, const KnownFault& known) {
            return known.screen == finding.screen && known.fault == finding.fault;
        };
        for (const Finding& finding : found) {
            const bool known = std::any_of(knownFaults().begin(), knownFaults().end(),
                                           [&](const KnownFault& k) { return isKnown(finding, k); });
            if (known) {
                std::cout << "known fault: " << finding.text() << "\n";
            } else {
                ADD_FAILURE() << finding.text();
            }
        }
        for (const KnownFault& k : knownFaults()) {
            if (k.screen == screen && k.everyRun &&
                std::none_of(found.begin(), found.end(), [&](const Finding& f) { return isKnown(f, k); })) {
                ADD_FAILURE() << screen << ": the known fault \"" << k.fault << "\" is gone; drop it from the list";
            }
        }
    }
};

} // namespace gallery_test
