#pragma once
// The preview picture of the user aircraft's panel, "Panel_Preview.png" in
// the aircraft's "cockpit/-panels-/" folder (or "cockpit_3d/-panels-/" for
// an aircraft with a 3-D cockpit panel). A folder or file that cannot be
// written is reported in the log and by a warning. Main thread only.
void save_panel_textures();
