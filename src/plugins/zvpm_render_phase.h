#pragma once
// The rendering pass under way, as plug-ins see it: the pass while a world
// or cockpit pass draws, -1 between passes.
extern int render_phase;
void ZVSetRenderPhase(int pass);
