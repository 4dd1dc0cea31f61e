#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Color.h"
#include "platform/render/Sprite.h"

class ItemPack;

namespace platform {
class Label;
}

// An item pack on screen: a large coin with its amount, or the thumbnail of the
// category's first pen (holding the category's thumbnail sheet while it lives).
class ItemPackSprite : public platform::Sprite, private zf::core::Uncopyable {
public:
    // Null for an unknown kind or a missing sprite frame.
    static ItemPackSprite* create(ItemPack* pack);
    ~ItemPackSprite() override;

    // Both do nothing on a pen pack's sprite, which has no label.
    void setLabelVisible(bool visible);
    void setLabelColor(const platform::Color3B& color);

    platform::Label* getAmountLabel() const { return _amountLabel; }

private:
    ItemPackSprite() = default;
    bool initWithPack(ItemPack* pack);

    ItemPack* _itemPack = nullptr;
    int _heldThumbCategory = 0;
    bool _holdsThumbSheet = false;
    platform::Label* _amountLabel = nullptr;
};
