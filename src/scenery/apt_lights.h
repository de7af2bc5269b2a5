#pragma once
// An airport's lights for the object sink of its build job: runway edge
// lights along both long edges, and the taxiway light strings of its
// linear features.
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
