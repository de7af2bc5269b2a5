#pragma once
// The program's chrome of one frame, on top of its content: while no window
// is open, what went wrong in the background since the last frame; the
// update check until the server list has arrived once; the menu bar and
// its open menus. Main thread, once per frame from the frame pump.
#include <string>

void standard_gui();

// Reads the server list that arrived at `path` into `version_final` (left
// as it was when the list is unreadable or its header is rejected) and
// tells whether it names a final version newer than the running program.
bool GUI_list_offers_update(const std::string& path, int& version_final);
