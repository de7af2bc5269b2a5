#pragma once
// The reader of the oldest text object format, version 2: numbered
// commands, one texture rectangle per primitive given on its command line,
// and quad strips introduced by a negative row count.
class OBJ_command_builder;
struct obj_mod_struct;
class xmap_class;

// What build_obs_v2 returns when it does not read the file to its end.
inline constexpr int obj_v2_refused = -1;

// Reads the texture line and the body of a version-2 file (the scanner
// stands after the header). Returns 0; obj_v2_refused, after an
// "ERROR: object " line in Log.txt, when a quad strip's row count asks for
// more numbers than the rest of the file can hold.
int build_obs_v2(OBJ_command_builder& builder, obj_mod_struct& obj, xmap_class& scanner);
