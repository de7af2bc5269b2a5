#pragma once
// The rendering pass under way, as plug-in drawing sees it: the pass while
// a world or cockpit pass draws (3 for the shadow map), -1 or 0 between.
inline constexpr int plugin_shadow_pass = 3;
extern int plugin_render_phase;
// Also publishes the pass as the world render type handed to drawing hooks.
void ZVSetRenderPhase(int pass);
