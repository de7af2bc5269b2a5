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
