#pragma once
// The named render targets of the world's passes: the G-buffer, the HDR
// scene and its two blur targets, the ambient-occlusion target and the
// eight cascaded shadow maps. Made once the window exists, when
// framebuffer objects are there; null otherwise. Main thread only.
#include "shaders/ogl_shadow_split.h"

class OGL_framebuffer;

inline constexpr int fbuf_shadow_map_first_slot = 286;
inline constexpr int fbuf_gbuf_slot = 296;
inline constexpr int fbuf_hdr1_slot = 300;
inline constexpr int fbuf_hdr2_slot = 301;
inline constexpr int fbuf_hdr3_slot = 302;
inline constexpr int fbuf_ssao_slot = 303;
inline constexpr int fbuf_shadow_map_side = 2048;

extern OGL_framebuffer* fbuf_shadow_map[shadow_map_targets];  // "shadow map"
extern OGL_framebuffer* fbuf_gbuf;                           // "gbuffer"
extern OGL_framebuffer* fbuf_hdr1;                           // "hdr 1"
extern OGL_framebuffer* fbuf_hdr2;                           // "hdr 2"
extern OGL_framebuffer* fbuf_hdr3;                           // "hdr 3"
extern OGL_framebuffer* fbuf_ssao;                           // "ssao"

// Creates the targets for a window of width x height pixels; does nothing
// without framebuffer objects or when they exist already.
void REN_make_pass_targets(int width, int height);
// Deletes them (at shut-down, or to make them again).
void REN_free_pass_targets();
