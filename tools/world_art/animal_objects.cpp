// A gull of about 1.4 m span (wings raised for the flapping model, level
// for the gliding one, a plain cross for the far one), and deer of about
// 1.1 m at the shoulder. Body axes: x right, y up, z aft.
#include "animal_objects.h"

#include "obj_mesh.h"

namespace world_art {
namespace {

constexpr vec3 gull_white{0.96f, 0.96f, 0.94f};
constexpr vec3 gull_grey{0.55f, 0.58f, 0.62f};
constexpr vec3 beak_yellow{0.95f, 0.75f, 0.15f};
constexpr vec3 deer_brown{0.55f, 0.36f, 0.2f};
constexpr vec3 doe_brown{0.62f, 0.45f, 0.28f};
constexpr vec3 antler{0.85f, 0.8f, 0.7f};

// A flat panel seen from both sides.
void panel(mesh& m, vec3 a, vec3 b, vec3 c, vec3 d)
{
  m.quad(a, b, c, d);
  m.quad(a, d, c, b);
}

mesh gull(float tip_rise)
{
  mesh m;
  m.colour(gull_white);
  m.box(-0.06f, -0.06f, -0.25f, 0.06f, 0.06f, 0.25f);
  m.colour(beak_yellow);
  m.box(-0.02f, -0.02f, -0.32f, 0.02f, 0.02f, -0.25f);
  m.colour(gull_grey);
  for (const float side : {-1.0f, 1.0f}) {
    panel(m, {side * 0.06f, 0.03f, -0.1f}, {side * 0.7f, tip_rise, -0.02f}, {side * 0.7f, tip_rise, 0.08f},
          {side * 0.06f, 0.03f, 0.12f});
  }
  return m;
}

mesh gull_far()
{
  mesh m;
  m.colour(gull_grey);
  panel(m, {-0.7f, 0.0f, -0.05f}, {0.7f, 0.0f, -0.05f}, {0.7f, 0.0f, 0.1f}, {-0.7f, 0.0f, 0.1f});
  panel(m, {0.0f, -0.05f, -0.3f}, {0.0f, 0.05f, -0.3f}, {0.0f, 0.05f, 0.25f}, {0.0f, -0.05f, 0.25f});
  return m;
}

mesh deer(bool buck)
{
  mesh m;
  m.colour(buck ? deer_brown : doe_brown);
  m.box(-0.2f, 0.65f, -0.6f, 0.2f, 1.05f, 0.55f);  // body
  for (const float x : {-0.14f, 0.14f})
    for (const float z : {-0.5f, 0.45f}) m.box(x - 0.04f, 0.0f, z - 0.04f, x + 0.04f, 0.7f, z + 0.04f);
  m.box(-0.07f, 0.95f, -0.8f, 0.07f, 1.35f, -0.6f);  // neck
  m.box(-0.09f, 1.3f, -1.0f, 0.09f, 1.45f, -0.7f);   // head
  if (buck) {
    m.colour(antler);
    for (const float x : {-0.08f, 0.08f}) m.box(x - 0.015f, 1.45f, -0.8f, x + 0.015f, 1.8f, -0.77f);
  }
  return m;
}

struct animal_object {
  const char* path;  // library path
  mesh (*shape)();
};

const animal_object objects[] = {
    {"lib/dynamic/seagull_far.obj", gull_far},
    {"lib/dynamic/seagull_glide.obj", [] { return gull(0.05f); }},
    {"lib/dynamic/seagull_flap.obj", [] { return gull(0.35f); }},
    {"lib/dynamic/deer_buck.obj", [] { return deer(true); }},
    {"lib/dynamic/deer_doe.obj", [] { return deer(false); }},
};

}  // namespace

bool write_animal_objects(const std::string& package, std::ofstream& library)
{
  for (const animal_object& o : objects) {
    const std::string path = o.path;
    const std::string file = "objects/" + path.substr(path.rfind('/') + 1);
    if (!o.shape().write(package + file)) return false;
    library << "EXPORT " << path << " " << file << "\n";
  }
  return true;
}

}  // namespace world_art
