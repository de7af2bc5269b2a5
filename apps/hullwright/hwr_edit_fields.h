#pragma once
// The parameter screens' fields bound to a design value. Showing a screen
// never changes the design: a field shows the stored value (clamped and
// rounded only on screen) and writes back only what the user changed, and
// every such change marks the design as changed. Labels are translated.
#include <string>

int HWR_flt(float x, float y, float* value, int digits, int decimals, int is_signed, const std::string& label);
int HWR_flt_range(float x, float y, float* value, int digits, int decimals, float lo, float hi,
                  const std::string& label);
int HWR_int_range(float x, float y, int* value, int digits, int lo, int hi, const std::string& label);
// A length stored in feet: shown in metres while the editor edits in
// metric, with "(--)" in the label reading the unit.
int HWR_xyz(float x, float y, float* value, int is_signed, const std::string& label, char axis, int digits,
            int decimals);
int HWR_xyz_range(float x, float y, float* value, float lo, float hi, const std::string& label, char axis,
                  int digits, int decimals);
int HWR_bool(float x, float y, int* value, const std::string& label);
int HWR_is_int(float x, float y, int* value, int n, const std::string& label);
int HWR_xbyt(float x, float y, unsigned char* value, const std::string& label);
int HWR_textlist(float x, float y, int* selection, const std::string& label, const std::string& items);
int HWR_enterstring(float x, float y, std::string* text, int max_len, const std::string& label, float width);
// The same on a zero-terminated field of size bytes.
int HWR_enterchars(float x, float y, char* field, int size, int max_len, const std::string& label, float width);

// Marks the design in slot 0 as changed and counts the edit.
void HWR_mark_changed();
// Edits made through these fields since the start, so that a screen can
// tell whether the user changed anything in one of its parts this frame.
int HWR_edit_count();

// The label with its left text kept only when keep_left and its right text
// only when keep_right; the help text always stays.
std::string label_part(const std::string& label, int keep_left, int keep_right);
