#pragma once
// The 3-D cockpit's click test of the main pass: where the pointer meets
// the cockpit object, as panel pixels and panel texture ratios for the
// panel and the plug-ins, with the button state handed to the panel.

// Resets the pixel results to -1, then tests the pointer against the
// cockpit object shown in the current view, when one is.
void cockpit_click_test();
