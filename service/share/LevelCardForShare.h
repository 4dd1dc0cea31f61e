#pragma once

#include "ui/LevelCard.h"

// A story stage's card for share images: its picture is drawn once into a texture, so
// the image holds no live level.
class LevelCardForShare : public LevelCard {
public:
    static LevelCardForShare* create(const stage::Information& stage, LevelCard::Type type);

    // The player's clear image when clear thumbnails are on and there is one; else the
    // stage drawn once, still, at the scale.
    platform::Node* createLevelThumbnail(const stage::Information& stage, float scale) override;

private:
    LevelCardForShare() = default;
};
