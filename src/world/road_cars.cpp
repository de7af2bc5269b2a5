/*
 * Places the cars of a road bucket for the current running time and streams the visible ones as
 * object instances. The bucket layer walks the linked records, culls each by its path sphere, has
 * it placed, culls again by the object's own sphere and picks a level of detail by distance.
 * Placement takes a point and tangent from the piece, then adds the sideways offset and, for
 * draping cars, the terrain below. It also writes the triangle it found into the record, so
 * drawing changes the records.
 */
#include "world/road_cars.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "obj/obj_registry.h"
#include "obj/obj_stream.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_correct_euler.h"
#include "sim/xtim.h"
#include "world/scene_layers.h"
#include "world/yter_geometry.h"

UTL_stat g_num_car_buckets("terrain/num_car_buckets", stat_per_frame, 0.0f);
UTL_stat g_num_car_test("terrain/num_car_test", stat_per_frame, 0.0f);
UTL_stat g_num_car_drape("terrain/num_car_drape", stat_per_frame, 0.0f);
static UTL_stat car_lod_boost("terrain/car_lod_boost", stat_control, 1.0f);
static UTL_stat cars_lod_hdr("cars/lod_hdr", stat_control, 20000.0f);

static constexpr float rad_to_deg = 57.295776f;
// The lowest bit of the object pointer is the flag, so objects must sit at even addresses and
// car.obj must be masked before it is dereferenced.
static constexpr std::uintptr_t drape_bit = 1;

obj_mod_struct* road_car_object(const scene_drive_struct& car)
{
  return reinterpret_cast<obj_mod_struct*>(reinterpret_cast<std::uintptr_t>(car.obj) & ~drape_bit);
}

bool road_car_drapes(const scene_drive_struct& car)
{
  return (reinterpret_cast<std::uintptr_t>(car.obj) & drape_bit) != 0;
}

// Position and tangent at t of the line, quadratic or cubic piece.
static void piece_point(const scene_drive_struct& car, float t, float pos[3], float tan[3])
{
  // Both end points are required. Null inner points select the degree, and a record with pts[2]
  // must have pts[1] too, as the cubic reads both.
  const float* a = car.pts[0];
  const float* b = car.pts[1];
  const float* c = car.pts[2];
  const float* d = car.pts[3];
  const float u = 1.0f - t;
  for (int i = 0; i < 3; ++i) {
    if (b == nullptr && c == nullptr) {
      pos[i] = a[i] * u + d[i] * t;
      tan[i] = d[i] - a[i];
    } else if (c == nullptr) {
      pos[i] = a[i] * u * u + 2.0f * b[i] * u * t + d[i] * t * t;
      tan[i] = 2.0f * u * (b[i] - a[i]) + 2.0f * t * (d[i] - b[i]);
    } else {
      pos[i] = a[i] * u * u * u + 3.0f * b[i] * u * u * t + 3.0f * c[i] * u * t * t + d[i] * t * t * t;
      tan[i] = 3.0f * u * u * (b[i] - a[i]) + 6.0f * u * t * (c[i] - b[i]) + 3.0f * t * t * (d[i] - c[i]);
    }
  }
  // The ends exactly, whatever the rounding of the sums.
  if (t == 0.0f) std::copy(a, a + 3, pos);
  if (t == 1.0f) std::copy(d, d + 3, pos);
}

static bool tri_holds(const REN_ytest_tri& t, float x, float z)
{
  return yter_geo::contains(t.v[0], t.v[1], t.v[2], x, z);
}

road_car_spot road_car_place(scene_drive_struct& car, float now, const REN_ytest_buckets* terrain)
{
  const float span = car.t_end - car.t_start;
  // With a window from 100 to 110, time 104 gives t = 0.4 and time 115 stays at 1. An empty window
  // puts the car halfway instead of dividing by zero.
  const float t = span == 0.0f ? 0.5f : std::clamp((now - car.t_start) / span, 0.0f, 1.0f);
  road_car_spot s{};
  float tan[3];
  piece_point(car, t, s.pos, tan);

  // The tangent turned a quarter in the horizontal plane: travel along -z gives +x, so a positive
  // lateral moves the car to its right. A vertical tangent has no side and gets no offset.
  float side[3] = {-tan[2], 0.0f, tan[0]};
  const float len = std::sqrt(side[0] * side[0] + side[2] * side[2]);
  if (len > 0.0f) side[0] /= len, side[2] /= len;
  s.pos[0] += side[0] * car.lateral;
  s.pos[2] += side[2] * car.lateral;
  s.heading = std::atan2(tan[0], -tan[2]) * rad_to_deg;
  s.pitch = std::atan2(tan[1], std::sqrt(tan[0] * tan[0] + tan[2] * tan[2])) * rad_to_deg;

  if (!road_car_drapes(car) || terrain == nullptr) return s;
  // The cached triangle spares the grid walk while the car stays over it. It is dereferenced on
  // later calls, so it must not outlive the terrain's triangles.
  const REN_ytest_tri* tri = car.cached_tri;
  if (tri == nullptr || !tri_holds(*tri, s.pos[0], s.pos[2])) {
    tri = nullptr;
    yter_geo::walk(*terrain, s.pos[0], s.pos[2], [&](const REN_ytest_tri& cand) {
      if (!tri_holds(cand, s.pos[0], s.pos[2])) return false;
      tri = &cand;
      return true;
    });
    // Off the grid the car keeps the curve's height and angles, and draped stays false.
    if (tri == nullptr) return s;
    car.cached_tri = tri;
  }
  s.pos[1] = static_cast<float>(yter_geo::plane_height(tri->v[0], tri->v[1], tri->v[2], s.pos[0], s.pos[2]));
  const yter_geo::vec3 n = yter_geo::unit_normal(tri->v[0], tri->v[1], tri->v[2]);
  const float normal[3] = {float(n.x), float(n.y), float(n.z)};
  correct_euler(s.heading, s.pitch, s.roll, normal);
  s.draped = true;
  return s;
}

void plot_bucket_layer::operator()(scene_drive_struct* first)
{
  g_num_car_buckets.value += 1.0f;
  const float bias = g_lod_bias_final.value;
  for (scene_drive_struct* car = first; car != nullptr; car = car->next) {
    g_num_car_test.value += 1.0f;
    // The path sphere first, so hidden and distant cars cost no curve.
    if (!cam->SphereVisible(car->centre[0], car->centre[1], car->centre[2], car->radius)) continue;
    if (!(eye_distance(eye, car->centre) + car->radius < cars_lod_min.value)) continue;

    const road_car_spot s = road_car_place(*car, xtim.total_running_time, &tile->ytest_terrain);
    if (s.draped) g_num_car_drape.value += 1.0f;
    obj_mod_struct* obj = road_car_object(*car);
    float c[3];
    placed_sphere_centre(obj->sphere, s.pos[0], s.pos[1], s.pos[2], s.heading, s.pitch, s.roll, c);
    if (!cam->SphereVisible(c[0], c[1], c[2], obj->sphere[3])) continue;

    const float d_eye = eye_distance(eye, s.pos);
    // At distance 300 with bias 2, q is 360000 and d is 600. The boost scales only the squared
    // value used to choose the level, so a boost of 4 counts as twice the distance there.
    const float q = d_eye * d_eye * bias * bias;
    obj_lod_struct* lod = first_lod_beyond(obj->lods, car_lod_boost.value * q);
    const float d = std::sqrt(q);
    if (d < cars_lod_min.value)
      obj_stream_instance(obj, lod, s.pos[0], s.pos[1], s.pos[2], s.heading, s.pitch, s.roll, lit ? 1.0f : 0.0f,
                          &xcam, g_lod_bias_recip, d < cars_lod_hdr.value);
  }
}
