#pragma once
// The graphics state of a scenery draw layer: the GL and shader set-up that
// a layer's geometry needs, applied per rendering pass and undone after it,
// and the equality that decides whether two pieces of scenery may share a
// layer. A state holds plain pointers to textures, objects and vertex
// streams owned elsewhere; destroying or cloning it never releases them.
//
// Ownership: a builder makes a state on the heap and hands it to the
// tile's layer lookup (REN_degree::UTIL_find_build_layer), which adopts it
// into a new layer or destroys it when an equal layer already exists.
#include <memory>

class TEX_obj;
struct xdl;

// -1 no particular pass, 0 the main world pass, 1 the water reflection,
// 2 map and picking views, 3 shadow maps, 5 deferred light volumes.
using rendering_pass = int;

// Draws one display list of a layer; the float is the level-of-detail fade.
using REN_draw_func = void (*)(xdl* list, float fade);

// The kinds get_type reports.
enum REN_graphstate_kind {
  ren_graphstate_water = 0,
  ren_graphstate_terrain = 1,
  ren_graphstate_object = 2,
  ren_graphstate_lights = 3,
};

class REN_graphstate {
 public:
  virtual ~REN_graphstate() = default;

  virtual int get_type() const = 0;
  // Same kind and equal by that kind's rules; never looks outside the state.
  virtual bool matches(const REN_graphstate& other) const = 0;
  // Whether tex (and second) are this state's base (and second) texture.
  virtual bool matches_base_(const TEX_obj* tex) const = 0;
  virtual bool matches_base_(const TEX_obj* tex, const TEX_obj* second) const = 0;
  // An independent copy sharing the pointed-to textures, objects, streams.
  virtual std::unique_ptr<REN_graphstate> clone() const = 0;
  // Whether the state has night-lit content.
  virtual bool can_be_lit() const = 0;
  virtual bool wants_pass(rendering_pass pass) const = 0;
  // A short description on the log stream, without a line end.
  virtual void dump() const = 0;
  virtual REN_draw_func get_draw_func() const = 0;
  // GL set-ups (main thread): the altitude-coloured and untextured map
  // views, and a world pass with the lit and plain flags.
  virtual void setup_map_alt(int a, int b) = 0;
  virtual void setup_map_untex() = 0;
  virtual void setup_world(rendering_pass pass, int lit, int plain) = 0;
  // Undoes what setup_world left that the next layer must not inherit.
  virtual void setup_reset() = 0;

 protected:
  REN_graphstate() = default;
  REN_graphstate(const REN_graphstate&) = default;
  REN_graphstate& operator=(const REN_graphstate&) = default;
};

// The map drawing colour shared by the map set-ups: red-tinted while the
// colour table tints, else green under night vision, else white.
void REN_map_color(float rgb[3]);
// Applies REN_map_color with glColor3f (main thread).
void REN_set_map_color();

// The cached GL helpers the set-ups use live with their other users:
// OGL_poly_offset (weapons/ogl_poly_offset.h) and OGL_set_twosided
// (shaders/terrain_shader.h).
