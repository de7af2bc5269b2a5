#pragma once
// What the parameter windows share with their screens: the height of the
// open window's tab bar in this frame and the label helpers.
#include <string>

// 0 for a window without tabs, 32 with one row of tabs, 64 with two; set by
// the window frame before the screen is drawn.
extern float tab_dy;

// The label in the user's language.
std::string hwr_tr(const std::string& label);
// Rebuilds a "left|right{help" label keeping the left and the right text
// only when asked, the help always, so a row of columns reads as one line.
void label_part(const std::string& label, std::string* out, int keep_left, int keep_right);

// The fields of the parameter screens. Showing a screen never changes the
// design: a field's value is clamped into its range and rounded only in the
// frame the user edits it, and an edit marks the design changed. Each
// returns 1 in the frame of an edit, as the widget it wraps.
int hwr_flt(float x, float y, float* v, int digits, int decimals, int neg_ok, const std::string& label);
int hwr_flt_range(float x, float y, float* v, int digits, int decimals, float lo, float hi, const std::string& label);
int hwr_weight(float x, float y, float* v, int digits, int decimals, const std::string& label);
int hwr_xyz(float x, float y, float* v, int neg_ok, const std::string& label, char axis, int digits, int decimals);
int hwr_xyz_range(float x, float y, float* v, float lo, float hi, const std::string& label, char axis, int digits,
                  int decimals);
int hwr_int(float x, float y, int* v, int digits, int neg_ok, const std::string& label);
int hwr_int_range(float x, float y, int* v, int digits, int lo, int hi, const std::string& label);
int hwr_textlist(float x, float y, int* sel, const std::string& label, const std::string& items, char separator);
// Marks the design being edited changed (an edit made outside a field).
void hwr_mark_changed();
