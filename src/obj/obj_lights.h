#pragma once
// The object lights of a pass: billboards and spill volumes queued while
// objects draw, then drawn and emptied once per pass, on the shader path
// (point sprites and GLSL) or the software path. Main thread only.

void OBJ_lights_begin_spill();
void OBJ_lights_begin_billboards();
void OBJ_lights_draw_spill();
void OBJ_lights_kill_spill();
// level: the sky's light-billboard level (0 day, 1 night); brightness: the
// light attenuation.
void OBJ_lights_draw_billboards(int level, float brightness);
void OBJ_lights_kill_billboards();

class xcam_class;
struct xdl;

// Non-zero when the shader light path can be used.
int OBJ_lights_can_accelerate();
// Sets up and undoes the drawing state for one light type: brightness is
// the lights' master alpha, lit their night ratio. Type 2 is the fogged
// fixed-function set-up; others pick the shader or software path.
void OBJ_lights_setup_ogl_fast_light(int kind, float brightness, float lit, float exposure, xcam_class* cam);
void OBJ_lights_clean_ogl_fast_light(int kind);
// Draws the billboard lights of a display list without the GPU path.
void OBJ_lights_draw_billboard(xdl* list, float fraction);

struct OBJ_lightinfo;

// Queues count lights of an object from first, placed by the camera's
// model-view; phase is the placement's flash phase. The third argument is
// the caller's light scale and is not read.
void OBJ_lights_draw_lights(int count, const OBJ_lightinfo* first, float param, float phase, xcam_class* cam);
// Queues copies of lights placed by the 4x4 transform for the pass's
// light drawing.
void OBJ_lights_push_detachable(int count, const OBJ_lightinfo* lights, const float transform[16], float phase);
