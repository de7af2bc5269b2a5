#pragma once
// Preview pictures of the aircraft's panels, for the aircraft chooser.

// Writes a preview picture of each panel of the user's aircraft. The
// panel textures it draws from come with the panel drawing; until then
// there is nothing to write.
void save_panel_textures();
