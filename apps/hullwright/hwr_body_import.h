#pragma once
// Filling one part of the edited aircraft (slot 0) from elsewhere: the
// same part of another aircraft file, a weapon file's body, another body of
// the same aircraft, or a neighbouring station of the same body.

class veh_part_class;

// Asks for an aircraft file, reads it into slot 1 and copies its part (and,
// for a wing, its wing record) at part_index over slot 0's. Nonzero when a
// file was chosen and read; nothing changes otherwise.
int import_part(int part_index);
// Asks for a weapon file, reads it into the edited weapon and copies its
// body over part part_index, which then exists and shows.
void import_wepn(int part_index);
// One undo step each.
void copy_body(int src_index, veh_part_class* dst);
void copy_station(veh_part_class& body, int from, int to);
