#pragma once
// Numeric entry fields: a row of digit cells with an increase arrow above
// and a decrease arrow below each. The arrows step a digit by its place
// value, a click in the cells takes the keyboard focus, and the keys move
// the hot digit, step it, type over it or set the sign. Every frame the
// value is clamped to the range and to what the cells can show, and
// rounded to the field's decimals.
#include <string>

// x is the left edge of the first cell, y the field's reference line. 1
// when a key or click of this frame changed the value.
int BTN_flt_range(float x, float y, float* value, int digits, int decimals, float lo, float hi,
                  const std::string& label, const char* undo_name);
// Grid placement: column i, row j of 75 by 50 units, right-aligned.
int BTN_flt_rangeij(float i, float j, float* value, int digits, int decimals, float lo, float hi,
                    const std::string& label);
// Fields over all the cells can show: -D to D when is_signed, else 0 to D.
int BTN_flt(float x, float y, float* value, int digits, int decimals, int is_signed, const std::string& label);
int BTN_fltij(float i, float j, float* value, int digits, int decimals, int is_signed, const std::string& label);
void BTN_weight(float x, float y, float* value, int digits, int decimals, const std::string& label);
int BTN_int_range(float x, float y, int* value, int digits, int lo, int hi, const std::string& label);
int BTN_int(float x, float y, int* value, int digits, int is_signed, const std::string& label);
int BTN_dob_range(float x, float y, double* value, int digits, int decimals, float lo, float hi,
                  const std::string& label);
int BTN_dob(float x, float y, double* value, int digits, int decimals, int is_signed, const std::string& label);
// A position along an aircraft axis ('x', 'y', 'z'; '-' keeps the label's
// help), with the help text explaining the reference point.
int BTN_xyz(float x, float y, float* value, float lo, float hi, const std::string& label, char axis, int digits,
            int decimals, const char* undo_name);
int BTN_xyz(float x, float y, float* value, int is_signed, const std::string& label, char axis, int digits,
            int decimals, const char* undo_name);
// A longitude row and a latitude row of degree and minute fields, from *y
// downwards; *y moves down by 100. True when any field changed.
bool enter_lat_lon(float x, float* y, float* lon, float* lat);
// Frame, labels and digits only.
void BTN_display_number(float x, float y, float value, int digits, int decimals, const std::string& label,
                        int charset);

// The largest value digits cells with decimals after the point can show.
float BTN_number_limit(int digits, int decimals);
