#pragma once
// The widget boxes collected for the open window.

// Forgets the widget boxes and the focus state of the open window (the
// shell passes 1).
void BTN_zap_boxes(int all);
