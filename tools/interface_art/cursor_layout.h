#pragma once
// The pointer pictures of the mouse-over help (texel rectangles, v upwards;
// see sheet_geometry.h). Several pointer kinds show one half of a picture,
// so a picture is listed once: the two knob-turning kinds use its left
// (turn down) and right (turn up) halves, the up-down pair its lower and
// upper halves, the left-right pair its halves.
#include <cstdint>

#include "sheet_geometry.h"

namespace interface_sheet {

enum class cursor_look : std::uint8_t {
  knob_turn,  // an arc with an anticlockwise head on the left, clockwise on the right
  up_down,
  left_right,
  finger,
  finger_pressed,
  hand_open,
  hand_closed,
  arrow_up,
  arrow_down,
  four_way,
  rotate,
  crosshair,
};

using cursor_item = sheet_item<cursor_look>;

inline constexpr cursor_item cursor_items[] = {
    {"inner knob, kinds 3 to 5", {199, 328, 62, 29}, cursor_look::knob_turn},
    {"mode knob, kinds 6 to 8", {199, 291, 62, 36}, cursor_look::knob_turn},
    {"outer ring, kinds 9 to 11", {262, 310, 64, 47}, cursor_look::knob_turn},
    {"up and down, kinds 12 to 14", {487, 309, 19, 48}, cursor_look::up_down},
    {"left and right, kinds 15 to 17", {262, 291, 64, 18}, cursor_look::left_right},
    {"button, kind 18", {328, 325, 30, 30}, cursor_look::finger},
    {"button held, kind 18", {360, 325, 30, 30}, cursor_look::finger_pressed},
    {"hand, kind 19", {328, 293, 30, 30}, cursor_look::hand_open},
    {"hand held, kind 19", {360, 293, 30, 30}, cursor_look::hand_closed},
    {"increase, kind 20", {168, 325, 30, 30}, cursor_look::arrow_up},
    {"decrease, kind 21", {168, 293, 30, 30}, cursor_look::arrow_down},
    {"move, kind 22", {199, 250, 40, 40}, cursor_look::four_way},
    {"kind 23", {456, 325, 30, 30}, cursor_look::rotate},
    {"kind 24", {424, 325, 30, 30}, cursor_look::crosshair},
};

}  // namespace interface_sheet
