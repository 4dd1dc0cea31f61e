#pragma once

// Kind numbers of the saveable stage objects: the "type" of a stage JSON entry.
namespace object {

enum Type : int {
    BOX = 0,
    CIRCLE = 1,
    GEAR = 2,
    TRIANGLE = 3,
    CANT_TOUCH_AREA = 4,
    BELT_CONVEYOR = 5,
    LASER = 6,
    ROTATE_FLOOR = 7,
    DYNAMIC_BOX = 8,
    DYNAMIC_CIRCLE = 9,
    DYNAMIC_TRIANGLE = 10,
    SWITCH = 11,
    BLUE_BALL = 12,
    PINK_BALL = 13,
    WALL = 14,
    FADE_OUT_OBJECT = 15,
    DYNAMIC_PE_WRAPPED = 18,
    STATIC_PE_WRAPPED = 19,
    SPLINE = 27,
    SPLINE_ANCHOR = 28,
    CHRISTMAS_SNOW = 29,
    CHRISTMAS_SNOW_BIG = 30,
    STATIC_DROID = 100,
    DYNAMIC_DROID = 101,
};

// True for the kinds that start fixed and fall once the stage starts: the dynamic box,
// circle and triangle, the dynamic shape-file object and the dynamic droid.
bool isDynamicType(Type type);

} // namespace object
