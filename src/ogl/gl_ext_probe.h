#pragma once
// The steps of the capability probe, apart so each can be run on made-up
// driver strings. OGL_extensions::init_extensions runs them in order.
#include <string>

#include "ogl/gl_ext.h"

// major × 100 + minor × 10 from a version text ("2.1 Mesa" gives 210);
// texts that do not parse as two numbers are matched by their first three
// characters against 1.1 to 2.1, else 100.
int OGL_parse_gl_version(const char* text);
// 100, or 110 / 120 for texts that begin "1.10" / "1.20".
int OGL_parse_glsl_version(const char* text);
// Plain substring search: a name is also found inside a longer name.
bool OGL_has_extension(const char* extensions, const char* name);

// Sets the capability flags from the version number and extension string.
void OGL_set_capabilities(OGL_extensions& e, int version, const char* extensions);
// Loads every gated group of entry points; logs and clears a group's flag
// for each function the driver lacks.
void OGL_load_entry_points(OGL_extensions& e);
// Clears the flags whose prerequisites are off.
void OGL_apply_dependencies(OGL_extensions& e);

// What the probe queried, for the report.
struct OGL_probe_limits {
  int vprog_native_instructions = 0;
  int fprog_native[4] = {};      // instructions, ALU, texture, indirections
  int vertex_limits[5] = {};     // attribs, uniforms, varyings, combined and vertex image units
  int fragment_uniforms = 0;
  const char* glsl_text = nullptr;
  float point_size_range[2] = {};
};

// The command-line options that switch features off (or on), in their
// fixed order; "--num_units" replaces the fixed-function unit count of reno.
void OGL_apply_switch_off_options(OGL_extensions& e);

// The capability report for Log.txt, up to and including "idx in vram".
std::string OGL_capability_report(const OGL_extensions& e, int version, const char* glx_extensions,
                                  const OGL_probe_limits& limits);

// Refuses (t_exit) or warns about (t_warn with "--force_run") hardware
// below the minimum, and warns about software renderers.
void OGL_check_hardware_minimum(const OGL_extensions& e, int version, const char* renderer);
