#pragma once
// Cars on road pieces: where a car is on its piece at a moment, set onto
// the terrain when its record asks for it. The scene walk streams the cars
// it finds visible (plot_bucket_layer's car visitor).
#include "tiles/ren_quadtree.h"
#include "tiles/ren_ytest.h"

struct road_car_spot {
  float pos[3];
  float heading, pitch, roll;  // degrees
  bool draped;                 // set onto a terrain triangle
};

// The object of a car record, without its drape bit.
obj_mod_struct* road_car_object(const scene_drive_struct& car);
bool road_car_drapes(const scene_drive_struct& car);

// The car's place at running time `now` on its piece: along the line or
// Bezier curve by the share of its time window gone by, moved sideways by
// its lateral offset, facing along the piece. With the drape bit and a
// terrain grid it sits on the terrain triangle under it (cached in the
// record), its pitch and roll fitted to that triangle.
road_car_spot road_car_place(scene_drive_struct& car, float now, const REN_ytest_buckets* terrain);
