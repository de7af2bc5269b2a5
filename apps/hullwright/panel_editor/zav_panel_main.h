#pragma once
// The panel editor screen, shown while window 602 (the 2-D panel) or 603
// (the 3-D cockpit's panel) is current. The parameter screens call it once
// per frame; the first call builds the screen's widget tree.
void PANEL_update();

// Destroys the screen's widgets and lets go of every texture the panel
// editor holds; at the editor's exit, before the texture manager goes.
void PANEL_shutdown();

class pnl_root;
class pnl_panel_editor;
// The screen's root and canvas once built (null before the first call),
// for the editor's tests.
pnl_root* PANEL_root();
