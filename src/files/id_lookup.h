#pragma once
// Finding an airport, fix or navaid by its identifier.
#include <string>

// Identifier kinds (argument and result); any other value is a navaid type.
inline constexpr int id_kind_none = 0;      // result only: nothing found
inline constexpr int id_kind_any = -1;      // airport, fix or navaid
inline constexpr int id_kind_airport = 1;
inline constexpr int id_kind_fix = 11;
inline constexpr int id_kind_lat_lon = 28;  // "+47.449 -122.309"

// Looks up id as the kind says; when several share the identifier, the one
// nearest to (lat, lon) wins, earlier kinds on a tie. Writes the found
// table index to *index and, where given, its position, elevation and name
// (out_name: at least 500 bytes). Returns the kind found, or 0. Only reads
// the tables; they must not be reloaded meanwhile.
int get_index_from_id(std::string id, int kind, int* index, float lat, float lon, float* out_lat,
                      float* out_lon, float* out_elev, char* out_name);
