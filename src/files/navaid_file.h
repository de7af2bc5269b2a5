#pragma once
// The planet's navaid file ("earth_nav.dat", "mars_nav.dat"), versions 740
// and 810 read alike, 810 written: read into vec_nav with nav_freq_hash and
// nav_geo_hash during a planet load, written back at exit when the user has
// edited navaids. vec_nav[0..7] are the two ships' navaids, made by the
// reader and never written.

// Mode nav_io_read (0) empties the table and its indexes, puts the ship
// records in front and reads the file: 0 when the header check fails (only
// the ship records remain), 1 otherwise. Mode nav_io_write (1) sorts the
// table and writes it: always 1, also when the file cannot be opened. Any
// other mode does nothing and gives 1.
int IO_nav(int mode);

// Stable sort of vec_nav by row code, then by name byte by byte.
void sort_nav_aids();
