#pragma once
// The aircraft file in its current text form: the common text header with
// the version veh_file_version and the type word "ACF", an empty line, the
// property section and the two panel sections, each between its begin and
// end line.

// The current text version, the only one written; 0-ended like every list
// of accepted versions.
inline constexpr int veh_file_version = 1002;
inline constexpr int veh_versions_10[] = {veh_file_version, 0};
inline constexpr const char* veh_file_type_word = "ACF";

inline constexpr const char* veh_props_begin = "PROPERTIES_BEGIN";
inline constexpr const char* veh_props_end = "PROPERTIES_END";
inline constexpr const char* veh_panel_2d_begin = "PANEL_2D_BEGIN";
inline constexpr const char* veh_panel_2d_end = "PANEL_2D_END";
inline constexpr const char* veh_panel_3d_begin = "PANEL_3D_BEGIN";
inline constexpr const char* veh_panel_3d_end = "PANEL_3D_END";

// Files of this version and older came without lights of their own: tip
// lights are made for them after reading.
inline constexpr int veh_last_version_without_lights = 1001;
// Attached objects of files older than this load with extra object flags.
inline constexpr int veh_first_version_10 = 1000;
