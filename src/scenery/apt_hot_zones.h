#pragma once
// Runway hot zones of a taxi network built from pavement: a rectangle
// around each runway whose sides cut the taxi edges, the edges inside
// marked as the runway's active zone, and the sides removed again.
#include <set>

#include "dsf/geometry_2d.h"
#include "utl/stats.h"

class ATCNetwork;
struct ATCNetwork_halfedge;
struct ATCNetwork_node;
struct UTL_geoid;
struct vec_rwy_struct;

extern UTL_stat hot_zone_width;   // "atc/default/hot_zone_width": runway widths beyond the half-width
extern UTL_stat hot_zone_length;  // "atc/default/hot_zone_length": metres beyond each end

// The zone's corners as (longitude, latitude), running round the rectangle.
void compute_hot_zone(const vec_rwy_struct& rwy, float elevation, Point2 corners[4], const UTL_geoid* frame);

// The node has a side edge of runway's zone.
bool is_edge_of_hotzone(const ATCNetwork_node* node, const vec_rwy_struct* runway);

// Every half-edge reached from seed's nodes without crossing the zone's
// border.
void find_all_edges_in_hotzone(ATCNetwork_halfedge* seed, const vec_rwy_struct* runway,
                               std::set<ATCNetwork_halfedge*>& found);

// Marks each runway's zone for departures, arrivals and ILS at both ends,
// then removes the zones' side edges.
void mark_hot_zones(ATCNetwork& net);
void remove_hot_zone_sides(ATCNetwork& net);
