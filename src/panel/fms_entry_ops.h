#pragma once
// The entry edits the navigation heads share on a flight plan: the
// present-position entry, the latitude/longitude text and the lookup of an
// entry's identifier in the navigation data.
#include "sim/fms_plan.h"

// Requested kinds and found types of plan entries beyond the navaid codes.
inline constexpr int fms_kind_any = -1;
inline constexpr int fms_kind_airport = 1;
inline constexpr int fms_kind_lat_lon = 28;
// "+47.450 -122.308": sign, 2 digits, ".", 3 digits, blank, sign, 3, ".", 3.
inline constexpr int fms_lat_lon_chars = 16;

// The latitude/longitude text of a position, each value in thousandths
// truncated toward zero; digits above those shown are dropped. out holds
// fms_lat_lon_chars + 1 characters.
void fms_lat_lon_text(float lat, float lon, char* out);

// Entry i becomes the aircraft's position 30 s ahead along its present
// ground velocity, as a latitude/longitude entry named by its text.
void fms_present_position_entry(xfms_class& p, int i);

// Entry i's identifier brought into the latitude/longitude form in place:
// wrong signs and digits become "+" and "0", the separators are set and the
// text ends after its 16th character.
void fms_normalise_lat_lon(xfms_class& p, int i);

// Entry i looked up by its identifier and requested kind, the nearest of
// equal identifiers to (lat, lon) winning; writes its found type, index,
// position, elevation and name. Nothing found leaves type 0, index 0.
void fms_entry_lookup(xfms_class& p, int i, float lat, float lon);

// One step of the identifier character at pos (0 to 4) of entry i by d
// (+1 or -1) round blank, 0 to 9, A to Z; any other character counts as
// 0, and a "-" becomes 9 going down, A going up.
void fms_step_id_char(xfms_class& p, int i, int pos, int d);
