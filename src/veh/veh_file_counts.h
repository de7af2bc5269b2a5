#pragma once
// A file's counts index fixed tables of the design and of the flight state:
// after a read the engine and propeller counts are kept to 0 to 8, and the
// part lists hold at least their cleared sizes (the sliders exactly 24),
// whatever the file said.
class veh_class;

void veh_clamp_file_counts(veh_class& design);
