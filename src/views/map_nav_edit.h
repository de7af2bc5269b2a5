#pragma once
// The navaid and fix editor of the map window's left column: buttons that
// create navaids and fixes at the user's aircraft, and the fields of the
// navaid or fix selected on the map. Every edit changes the tables in
// memory and marks them for the write-back offered at shut-down.

void map_nav_editor();

// Appends a navaid of type (or with type 11 a fix) at (lat, lon) and makes
// it the selection; magv the magnetic variation there. Returns its index.
int map_add_navaid(int type, float lat, float lon, float magv);
int map_add_fix(float lat, float lon);
// Marks the selected navaid deleted (type 0, the record stays), or erases
// the selected fix and renumbers the local fix list; clears the selection.
void map_delete_navaid(int index);
void map_delete_fix(int index);
// Frequency to index for every navaid in table order, deleted ones too.
void map_rebuild_freq_hash();
// MHz entered in a field to the stored hundredths, halves away from zero.
int map_mhz_to_freq(float mhz);
