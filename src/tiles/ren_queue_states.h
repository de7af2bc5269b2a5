#pragma once
// The graphics states that a tile's queues and car spawner make for the
// layers they find or create: one function per kind of set-up, so the
// queues name what they want and the states' own classes decide the rest.
#include <memory>

#include "render/ren_graphstate.h"

struct OGL_std_shader;
struct REN_multi_shader;
class OGL_vertex_stream;
struct obj_mod_struct;

// Terrain-kind states (polygon offset as given).
std::unique_ptr<REN_graphstate> queue_state_powerlines(TEX_obj* tex);
std::unique_ptr<REN_graphstate> queue_state_multi_shader(const REN_multi_shader& shader, int offset);
std::unique_ptr<REN_graphstate> queue_state_std_shader(const OGL_std_shader& shader, int offset);
std::unique_ptr<REN_graphstate> queue_state_forest(TEX_obj* tex, OGL_vertex_stream* stream);
// The state of a layer of cars drawn with one object.
std::unique_ptr<REN_graphstate> queue_state_object(obj_mod_struct* obj);
