#include "plugins/zvpm_render_phase.h"

int render_phase = -1;

void ZVSetRenderPhase(int pass) { render_phase = pass; }
