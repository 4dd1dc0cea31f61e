/*
 * Fixes for each kind of stage body the category it carries, the categories it wants contact tests
 * with and those it wants to collide with, in that brace order. Each record states its own side of
 * a relation, and the two sides need not mirror each other. A new category therefore has to be
 * added to the lists of its partners as well as given a record.
 */
#pragma once

#include "game/system/PhysicsBitmask.h"

// The masks of every kind of stage body.
namespace PhysicsBitmaskConstants {

using C = ContactCategories;

// Trap and Laser stand in the contact list but not in the collision list, although both of them
// list Ball for collision.
inline constexpr PhysicsBitmask Ball {{C::Ball},
                                      {C::Trap, C::Switch, C::BeltConveyer, C::Ball, C::LiftOrFadeOut, C::Laser,
                                       C::Spare, C::ReflectionPrate, C::Thorn, C::ChristmasSnow, C::ChristmasSnowBig},
                                      {C::Obstacle, C::Switch, C::BeltConveyer, C::Ball, C::Line, C::LiftOrFadeOut,
                                       C::Spare, C::ReflectionPrate, C::Thorn, C::ChristmasSnow, C::ChristmasSnowBig}};

// Switch and Line are listed for collision alone, so this side asks for no contact test with them.
inline constexpr PhysicsBitmask Obstacle {
    {C::Obstacle},
    {C::Obstacle, C::Ball, C::BeltConveyer, C::LiftOrFadeOut, C::Spare, C::ReflectionPrate},
    {C::Obstacle, C::Ball, C::Switch, C::BeltConveyer, C::Line, C::LiftOrFadeOut, C::Spare, C::ReflectionPrate}};

inline constexpr PhysicsBitmask Trap {
    {C::Trap}, {C::Ball}, {C::Line, C::Obstacle, C::Ball, C::BeltConveyer, C::Switch}};

inline constexpr PhysicsBitmask Switch {{C::Switch}, {C::Ball}, {C::Ball, C::Line, C::Obstacle}};

inline constexpr PhysicsBitmask BeltConveyer {
    {C::BeltConveyer}, {C::Obstacle, C::Ball, C::Line}, {C::Obstacle, C::Ball, C::Line}};

inline constexpr PhysicsBitmask Laser {{C::Laser},
                                       {C::Obstacle, C::Ball, C::BeltConveyer, C::Switch, C::Line, C::LiftOrFadeOut},
                                       {C::Obstacle, C::Ball, C::BeltConveyer, C::Switch, C::Line, C::LiftOrFadeOut}};

// The two long lists differ just in Trap, which is in the collision list alone. Line names itself
// in both.
inline constexpr PhysicsBitmask Line {{C::Line},
                                      {C::Obstacle, C::Ball, C::BeltConveyer, C::Switch, C::Line, C::LiftOrFadeOut,
                                       C::Spare, C::ReflectionPrate, C::Thorn, C::ChristmasSnow, C::ChristmasSnowBig},
                                      {C::Obstacle, C::Ball, C::BeltConveyer, C::Switch, C::Line, C::Trap,
                                       C::LiftOrFadeOut, C::Spare, C::ReflectionPrate, C::Thorn, C::ChristmasSnow,
                                       C::ChristmasSnowBig}};

// The empty lists give masks of 0, and no other record here names this category.
inline constexpr PhysicsBitmask CantTouchArea {{C::CantTouchArea}, {}, {}};

inline constexpr PhysicsBitmask Lift {
    {C::LiftOrFadeOut}, {C::Obstacle, C::Ball, C::Line}, {C::Obstacle, C::Ball, C::Line}};

// Shares its category with Lift, so a category test cannot tell the two apart.
inline constexpr PhysicsBitmask FadeOutObject {
    {C::LiftOrFadeOut}, {C::Obstacle, C::Ball, C::Line}, {C::Obstacle, C::Ball, C::Line}};

inline constexpr PhysicsBitmask ReflectionPrate {
    {C::ReflectionPrate}, {C::Obstacle, C::Ball, C::Line}, {C::Obstacle, C::Ball, C::Line}};

inline constexpr PhysicsBitmask Thorn {{C::Thorn}, {C::Ball, C::Line}, {C::Ball, C::Line}};

inline constexpr PhysicsBitmask ChristmasSnow {{C::ChristmasSnow}, {C::Ball, C::Line}, {C::Ball, C::Line}};

inline constexpr PhysicsBitmask ChristmasSnowBig {{C::ChristmasSnowBig}, {C::Ball, C::Line}, {C::Ball, C::Line}};

} // namespace PhysicsBitmaskConstants
