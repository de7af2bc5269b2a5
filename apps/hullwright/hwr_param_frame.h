#pragma once
// The frame of the aircraft editor's parameter screens: which windows have
// tabs and what they are called, the current tab of each tabbed window, and
// the height the tab rows take this frame.
#include <string>

// The height taken by the open window's tab rows this frame: 0, 32 or 64.
extern float tab_dy;

// The current tab of a tabbed window (0 to 19), kept while the editor
// runs; null for a window without tabs.
int* HWR_cur_tab(int window_id);

// The twenty tab labels of a window, untranslated: 0 to 9 the first set,
// 10 to 19 the second; empty where the window has no such tab.
void HWR_tab_labels(int window_id, std::string labels[20]);

// The tab bar of the open window: the labels (translated; absent parts
// blanked in the part windows), the strip behind them and the tabs, whose
// click selects the tab and empties the undo history. Sets tab_dy.
void HWR_draw_tab_bar(int window_id);
