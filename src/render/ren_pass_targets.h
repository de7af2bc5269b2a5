#pragma once
// The named off-screen targets the world frame's passes draw into: eight
// cascaded shadow maps, the sky dome, the planet background, the G-buffer,
// the HDR scene with its two half-size blur targets, and the ambient
// occlusion. Made once at start-up whether or not framebuffer objects
// exist (without them a target holds no GL objects), and kept until the
// process ends. Main thread.
#include <cstdint>

#include "shaders/ogl_shadow_split.h"

class OGL_framebuffer;

inline constexpr int fbuf_shadow_map_first_slot = 286;
inline constexpr int fbuf_skydome_slot = 294;
inline constexpr int fbuf_planet_slot = 295;
inline constexpr int fbuf_gbuf_slot = 296;  // its four images take 296 to 299
inline constexpr int fbuf_hdr1_slot = 300;
inline constexpr int fbuf_hdr2_slot = 301;
inline constexpr int fbuf_hdr3_slot = 302;
inline constexpr int fbuf_ssao_slot = 303;
inline constexpr int fbuf_shadow_map_side = 2048;
inline constexpr int fbuf_skydome_side = 512;
inline constexpr int fbuf_planet_side = 1024;

extern OGL_framebuffer* fbuf_shadow_map[shadow_map_targets];  // "shadow map"
extern OGL_framebuffer* fbuf_skydome;                         // "skydome"
extern OGL_framebuffer* fbuf_planet;                          // "planet background"
extern OGL_framebuffer* fbuf_gbuf;                            // "gbuffer"
extern OGL_framebuffer* fbuf_hdr1;                            // "hdr 1"
extern OGL_framebuffer* fbuf_hdr2;                            // "hdr 2"
extern OGL_framebuffer* fbuf_hdr3;                            // "hdr 3"
extern OGL_framebuffer* fbuf_ssao;                            // "ssao"

// The texture flags of the ambient-occlusion image: one channel when the
// driver has red-green textures, else RGBA.
uint32_t REN_ssao_tex_flags();

// Creates every target for a drawing area of width x height pixels, in
// the order above; does nothing when they exist already.
void REN_make_pass_targets(int width, int height);
// Deletes them, so a test can make them again at another size.
void REN_free_pass_targets();
