#pragma once

#include "core/Uncopyable.h"
#include "pen/Pen.h"
#include "platform/render/Sprite.h"

// A pen's image from its category's pen atlas, anchored at the nib. While it lives it
// holds one reference on the atlas of its pen's category.
class Feather : public platform::Sprite, private zf::core::Uncopyable {
public:
    // Null when the pen's image is not in its atlas; no atlas reference stays behind then.
    static Feather* create(const Pen& pen);
    ~Feather() override;

    const Pen& getPen() const { return _pen; }
    // Shows another pen; a pen whose image is missing keeps the current image.
    void changeFeather(const Pen& pen);

protected:
    Feather();
    bool initWithPen(const Pen& pen);

private:
    void holdAtlas(int category);
    void releaseAtlas();

    Pen _pen;
    bool _holdsAtlas = false;
};
