#pragma once
// An airport's lights for the object sink of its build job: beacon and
// windsocks, blue taxiway edges, helipad edges, runway edge and centre-line
// lights, threshold and end bars, REIL, touchdown zones, approach light
// systems, glide-slope units and the taxiway light strings of its linear
// features.
#include "scenery/apt_airport.h"

class REN_extrude_object;
struct REN_degree;
struct REN_ytest_buckets;
struct UTL_geoid;
struct vec_apt_more;

void REN_extrude_airport_lights(const vec_apt_more& more, const REN_airport_t& airport, REN_extrude_object* sink,
                                const REN_ytest_buckets* terrain, const REN_ytest_buckets* overlay,
                                const REN_ytest_buckets* objects, int flatten, const REN_degree* degree,
                                const UTL_geoid* geoid, int probe_tag);

// One bar of an approach light system, distances in feet from the
// threshold into the approach; light -1 ends a table.
struct apt_app_light_row {
  int light;
  float distance_ft;
  float lateral_ft;
  float sequence;  // 100 * flasher count + index from the farthest; 0 steady
};

// The bar layout of an approach-light type, or null for none.
const apt_app_light_row* apt_app_light_table(int app_type);
