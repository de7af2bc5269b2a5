#pragma once
// The load slung under the user's aircraft: its line from the hook and the
// load itself, a textured cube.
using rendering_pass = int;

// The user's aircraft carries a slung jettisonable load now.
bool scene_sling_in_use();
// The line from the hook to the load, fogged and unlit (not in the shadow
// pass: a line casts no shadow worth drawing).
void scene_sling_line();
// The cube of the load's size at the load point; unfogged and unlit in the
// shadow pass.
void scene_slung_load(rendering_pass pass);
