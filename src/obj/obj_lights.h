#pragma once
// The object lights of a pass: spill volumes for deferred lighting and
// billboards drawn as points. Object lights are not loaded yet, so the
// lists stay empty and drawing them draws nothing. Main thread only.

void OBJ_lights_begin_spill();
void OBJ_lights_begin_billboards();
void OBJ_lights_draw_spill();
void OBJ_lights_kill_spill();
// level: the sky's light-billboard level; brightness: the light attenuation.
void OBJ_lights_draw_billboards(int level, float brightness);
void OBJ_lights_kill_billboards();

class xcam_class;
struct xdl;

// The GPU light path: GLSL.
bool OBJ_lights_can_accelerate();
// Sets up and undoes the light shader for one light kind: brightness is
// the lights' master alpha, lit their night ratio. Nothing to set up until
// the light shader is loaded.
void OBJ_lights_setup_ogl_fast_light(int kind, float brightness, float lit, float exposure, const xcam_class* cam);
void OBJ_lights_clean_ogl_fast_light(int kind);
// Draws the billboard lights of a display list without the GPU path.
void OBJ_lights_draw_billboard(xdl* list, float fraction);

struct OBJ_lightinfo;

// Draws count lights of an object from first, placed by the current
// model-view; param is the caller's light parameter, phase the
// placement's flash phase, cam the camera the lights face. Object lights
// are not drawn yet: nothing happens.
void OBJ_lights_draw_lights(int count, const OBJ_lightinfo* first, float param, float phase, xcam_class* cam);
// Queues copies of lights placed by the 4x4 transform for the pass's
// light drawing. Nothing is queued yet.
void OBJ_lights_push_detachable(int count, const OBJ_lightinfo* lights, const float transform[16], float phase);
