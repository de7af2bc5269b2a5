#pragma once
// Queueing symbols and texts for the 2-D local map: each position is
// projected at once to window points with the projection of the drawing in
// progress (pmap_class::plot_2d_map).
#include <string>

#include "windows/map_view.h"

void push_plot_2d_xyz(float x, float y, float z, float heading, int type, int index, const awy_edge_struct* edge,
                      int colour, float alpha);
void push_plot_2d_lle(double lat, double lon, double ele, float heading, int type, int index, int colour);
void push_plot_2d_awy(double lat, double lon, double ele, float heading, int type, const awy_edge_struct* edge,
                      int colour);
// The text is centred 10 points from the point toward heading, 5 lower.
void push_rnum_2d_xyz(float x, float y, float z, float heading, const std::string& text);

// The projection of the drawing in progress (or the last one).
const map_view& map_current_view();
void map_set_current_view(const map_view& v);

// Tick spacing of the scale ruler, nautical miles, for k nautical miles
// per 1000 points.
float map_ruler_step_nm(float k);

// Sets the GL colour of point i of a recorded path on the maps: every third
// point in the other shade, through the night filters.
void map_path_point_colour(int i);
