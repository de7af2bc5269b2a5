#pragma once
// The reader of the older text object format, version 700: every primitive
// line is followed by its own vertices, written out in full, and the reader
// builds the vertex list, index list and commands one primitive at a time.
class OBJ_command_builder;
struct obj_mod_struct;
class xmap_class;

// What build_obs_v7 returns besides 0 and 1.
inline constexpr int obj_v7_refused = -1;

// Reads the texture line and the body of a version-700 file (the scanner
// stands after the header). Returns 1 when the file holds a DEBUG line,
// else 0. Unknown lines are skipped and missing numbers read as 0; returns
// obj_v7_refused, after an "ERROR: object " line in Log.txt, when a
// primitive's vertex count asks for more numbers than the rest of the file
// can hold.
int build_obs_v7(OBJ_command_builder& builder, obj_mod_struct& obj, xmap_class& scanner);
