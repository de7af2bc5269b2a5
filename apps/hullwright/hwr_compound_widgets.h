#pragma once
// One attachment row of the hard-point and attached-object screens.
class veh_att_class;
class veh_class;

// At height y, for an attachment of the design: "clear", the three arms,
// the part followed (the aircraft, the design's existing parts 8 to 84, its
// existing gears), heading, pitch and, unless without_roll, roll, and
// "steers with gear" while a gear is followed. 1 in the frame "clear" was
// clicked, which empties the file name.
int select_v10_att_part(veh_class& design, float y, veh_att_class* record, int without_roll);
