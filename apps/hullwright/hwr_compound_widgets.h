#pragma once
// Widgets that edit groups of design values which always appear together.
#include <string>

class veh_att_class;
class veh_class;

// The colour arcs of one gauge on the row at y: low red line, optional low
// yellow band, green arc, optional high yellow band, high red line; each
// number's lower limit is the number to its left. With choice not null,
// two radio buttons set it to 1 or 0 (the gauge's unit).
void enter_arc(float x, float y, float* red_lo, float* green_lo, float* green_hi, float* red_hi, int* yel_lo,
               int* yel_hi, int digits, int decimals, const std::string& label, const std::string& units_label,
               int* choice, const std::string& choice_label_1, const std::string& choice_label_0);

// The hydraulic systems a pump feeds: 1 system A, 2 system B, 3 both.
void hyd_apply(float x, float y, int* value, const std::string& label);

// One row at height y placing an attached object: "clear", its arms, the
// part it follows (the aircraft reference, a present part or a present
// landing gear), heading, pitch and, unless no_roll, roll. An attachment
// whose part is gone shows the aircraft reference and is set to it on the
// user's next edit of the row. 1 in the frame "clear" is pressed.
int select_v10_att_part(veh_class& design, float y, veh_att_class* att, int no_roll);
