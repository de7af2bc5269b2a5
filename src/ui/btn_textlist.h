#pragma once
// The drop-down choice list: a box showing the chosen item that opens the
// pop-up choice list when clicked.
#include <string>

// items is one text split at every separator into items 0 to n (at most
// 300; more is a crash alert). 1 in the frame in which a choice made in the
// open list is stored into *selection.
int BTN_textlist(float x, float y, int* selection, const std::string& label, const std::string& items,
                 char separator);
