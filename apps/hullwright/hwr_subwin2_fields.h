#pragma once
// What the screens of the second window set add to the parameter fields.
#include <string>

#include "hwr_edit_fields.h"

// The label in the user's language.
std::string hwr_tr(const std::string& label);
// The tab the window shows; 0 for a window without tabs.
int hwr_tab(int window_id);
// A weight stored in pounds, and a count over all its digits can show.
int hwr_weight(float x, float y, float* v, int digits, int decimals, const std::string& label);
int hwr_int(float x, float y, int* v, int digits, int is_signed, const std::string& label);
