#pragma once
// The planet's fix file ("earth_fix.dat", "mars_fix.dat"): read into
// vec_fix with fix_geo_hash during a planet load, written back at exit when
// the user has edited fixes.

// Mode nav_io_read (0) empties the table and reads the file: 0 when the
// header check fails (the table stays empty), 1 otherwise. Mode
// nav_io_write (1) writes the table in its order: always 1, also when the
// file cannot be opened. Any other mode does nothing and gives 1.
int IO_fix(int mode);
