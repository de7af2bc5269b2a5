#pragma once
// What the map window does with the mouse over its 2-D map box: picking a
// map object or an aircraft, dragging the map, dragging an aircraft (or an
// animal flock) to a new place, the placement panels next to the icons,
// and the "PMAP" message that tells the other machines of a moved aircraft.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "views/pmap.h"

inline constexpr int map_slots = 20;
inline constexpr float map_pick_radius = 25.0f;
inline constexpr std::size_t pmap_payload_size = 24;

// The window's mouse state between frames.
struct map_box_state {
  float drag_x_click_pix = 0.0f, drag_y_click_pix = 0.0f;
  int map_drag = 0;
  int last_picked = 0;
  int flock_follows[2] = {};
  int disp_armed[map_slots] = {};
  int disp_data[map_slots] = {};
  int p_upper_right = 0;
};
extern map_box_state map_box;

// The plot entry nearest to (mx, my) within the pick radius, from entry 2
// on: aircraft first, then flocks, airports, fixes and navaids; -1 none.
int map_pick(const std::vector<plot_2d_struct>& items, float mx, float my);

// Moves slot to (lat, lon): its elevation becomes at least the ground
// there plus its gear height, its local position follows and its recorded
// path is cleared.
void map_place_slot_at(int slot, double lat, double lon, float ground_ele_mtr);

// The 24-byte "PMAP" payload: slot, longitude, latitude, elevation, true
// heading and ground speed as little-endian 32-bit floats.
void pmap_payload(int slot, unsigned char out[pmap_payload_size]);
// Sends "PMAP" for slot s as the address table directs.
void map_send_pmap(int s);

// One frame of the box's mouse handling, after the map was drawn; (x, z)
// the local metres under the mouse as the drawing returned them.
void map_box_mouse(float x, float z, float C);

// The selected object's info box at the map box's upper right.
void map_info_box();
