#pragma once
// Loaded scenery tiles under the local frame whose terrain follows the
// sea-level sphere raised by an elevation, all of one surface: the ground
// of tests that need an airport's height without scenery files. It covers
// the frame's loaded area (at least 50 km around the origin) and stays
// loaded, once made, for the rest of the process.

// Makes or reshapes the tile; the probe forgets its cached triangles.
void test_ground_set(float elevation_mtr, int surface);
void test_ground_set_elevation(float elevation_mtr);
void test_ground_set_surface(int surface);
// What the tile was last set to (0 m and asphalt before it is made).
float test_ground_elevation();
int test_ground_surface();
