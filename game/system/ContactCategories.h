#pragma once

// Bit numbers of the physics category masks of a stage's bodies.
enum class ContactCategories : int {
    Ball = 0,
    Obstacle = 1,
    Trap = 2,
    Line = 3,
    Switch = 4,
    BeltConveyer = 5,
    CantTouchArea = 6,
    // Lifts and fade-out blocks share one category.
    LiftOrFadeOut = 7,
    Laser = 8,
    // Carried by no body; several kinds list it in their masks.
    Spare = 9,
    ReflectionPrate = 10,
    Thorn = 11,
    ChristmasSnow = 12,
    ChristmasSnowBig = 13,
};
