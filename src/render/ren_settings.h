#pragma once
// The rendering settings, each known in the preferences by a fixed name
// and set to a level.
#include <map>
#include <string>

#include "utl/stats.h"

inline constexpr int ren_setting_count = 24;

// Clears the map and fills it with every setting's name and current level.
void REN_get_all_settings(std::map<std::string, int>& out);
// Sets every setting to its level in the map, or to its default level when
// the map lacks its name, then applies each.
void REN_read_prefs(const std::map<std::string, int>& in);
// The current level of a named setting; -1 for a name that is not one.
int REN_setting_level(const std::string& name);
// Sets every setting for a frame-rate test: from its "--ren:<name>=<level>"
// option when given (the value's leading integer), else from the time demo
// of that number, else its default. No time demos are defined yet, so every
// number but an option falls back to the defaults.
void REN_set_for_fps_test(int time_demo);

// True for passes 0 and -1 when framebuffer objects and GLSL are there and
// both the HDR and the scattering rendering options are on.
bool REN_use_scattering(int pass);

// Deferred high-dynamic-range rendering: passes 0 and -1 only, with
// framebuffer objects, GLSL, draw buffers and float textures, the HDR option on
// and "caps/use_HDR" positive.
bool REN_use_HDR(int pass);
// The per-pixel lighting option, when GLSL is there; any pass.
bool REN_use_per_pixel_lighting(int pass);
// Cascaded sun-shadow layers to render: 0 unless the sun casts a shadow, the
// pass is 0 or -1, the shadow option is on and framebuffer objects and GLSL
// are there (for the G-buffer also HDR and "caps/use_multilayer_fog");
// otherwise "caps/use_csm" times the form's split count, truncated and kept
// to the eight shadow-map targets.
int REN_csm_layers(int pass, bool gbuffer, bool cockpit);
extern UTL_stat caps_use_HDR;             // "caps/use_HDR"
extern UTL_stat caps_use_multilayer_fog;  // "caps/use_multilayer_fog"
extern UTL_stat caps_use_csm;             // "caps/use_csm"
extern UTL_stat csm_split_forward;        // "shadow/csm_split_forward"
extern UTL_stat csm_split_deferred;       // "shadow/csm_split_deferred"
extern UTL_stat csm_split_cockpit;        // "shadow/csm_split_cockpit"
