#pragma once
// What the two weather windows share: the map's pointer state, the clear
// weather the presets write, and the editing rules of the panels, kept
// apart from the drawing so they can be checked on their own.
#include <string>

#include "weather/wxr_envelope.h"

// The ground under the pointer while the mouse button is held on the last
// region map drawn.
struct wxr_map_state {
  int map_dragging = 0;
  float drag_lon = 0.0f, drag_lat = 0.0f, drag_ele = 0.0f;
};
wxr_map_state& wxr_map();

// Seconds as "h:mm:ss"; 3725.9 gives 1:02:05.
void get_time_str_all_units(float seconds, std::string& out);

// The weather of the CAVOK preset and of "Clear Weather!" on a planet.
wxr_envelope_class wxr_clear_env(int planet);

// One pass of the paint brush over a grid cell: more cloud, wind, rain
// and storms, less visibility.
void wxr_paint_cell(wxr_envelope_class& c);
// The grid index 0..16 nearest to v between the edges lo and hi; 8 when
// the edges coincide.
int wxr_paint_index(float v, float lo, float hi);

// The runway condition follows the rain across 0.4 and 0.8.
void wxr_runway_follows_rain(wxr_envelope_class& e, float old_rain);
// Wind layer altitudes in feet, each at least 1000 ft above the one below
// (the lowest at least 1000).
void wxr_order_wind_layers(float feet[3]);
// After an edit of layer i's tops, the base moves to keep the layer's
// depth within what its type allows.
void wxr_keep_layer_depth(wxr_envelope_class& e, int i);
// One frame of the wind-variability slider: the winds move half way to
// fresh random values scaled by the variability.
void wxr_stir_winds(wxr_envelope_class& e);
