// Plain shapes of the right size: a flat-topped carrier whose deck stands
// 20.22 m above the water (where the catapult track and the wires are), a
// frigate with its helicopter deck 7.06 m up, a sail boat, four balloons,
// an oil rig and a production platform. Body axes: x right, y up, z aft.
#include "ship_objects.h"

#include <cstdio>

#include "obj_mesh.h"

namespace world_art {
namespace {

constexpr vec3 hull_grey{0.45f, 0.47f, 0.5f};
constexpr vec3 deck_grey{0.3f, 0.31f, 0.33f};
constexpr vec3 island_grey{0.6f, 0.62f, 0.64f};
constexpr vec3 rig_yellow{0.85f, 0.7f, 0.15f};
constexpr vec3 sail_white{0.97f, 0.97f, 0.95f};
constexpr float carrier_deck_y = 20.2247f;
constexpr float frigate_deck_y = 7.0607f;

mesh carrier()
{
  mesh m(true);
  m.colour(hull_grey);
  m.box(-20.0f, 0.0f, -160.0f, 20.0f, carrier_deck_y - 0.5f, 160.0f);
  m.deck(deck_grey);
  // The flight deck with its angled landing area over the left side.
  m.box(-20.0f, carrier_deck_y - 0.5f, -166.0f, 22.0f, carrier_deck_y, 166.0f);
  m.box(-34.0f, carrier_deck_y - 0.5f, 20.0f, -20.0f, carrier_deck_y, 150.0f);
  // Painted lines a few centimetres proud of the deck, soft to the wheels:
  // the centre line, the catapult track (where the shuttle runs) and the
  // landing area's centre line, 8 degrees left of the ship's.
  m.colour(white);
  const float paint_y = carrier_deck_y + 0.05f;
  const auto line = [&](float x_fore, float z_fore, float x_aft, float z_aft, float half) {
    m.quad({x_fore - half, paint_y, z_fore}, {x_aft - half, paint_y, z_aft}, {x_aft + half, paint_y, z_aft},
           {x_fore + half, paint_y, z_fore});
  };
  line(0.0f, -166.0f, 0.0f, 20.0f, 0.4f);
  line(-10.6f, -164.4f, -8.8f, -66.0f, 0.5f);
  line(-21.7f, 20.0f, -2.0f, 160.0f, 0.4f);
  m.colour(island_grey);
  m.box(14.0f, carrier_deck_y, -20.0f, 21.0f, carrier_deck_y + 22.0f, 20.0f);
  return m;
}

mesh frigate()
{
  mesh m(true);
  m.colour(hull_grey);
  m.box(-7.0f, 0.0f, -68.0f, 7.0f, frigate_deck_y - 0.3f, 68.0f);
  m.deck(deck_grey);
  m.box(-7.0f, frigate_deck_y - 0.3f, -68.0f, 7.0f, frigate_deck_y, 68.0f);
  m.colour(island_grey);
  m.box(-5.0f, frigate_deck_y, -45.0f, 5.0f, frigate_deck_y + 9.0f, 20.0f);
  m.frustum(0.0f, -15.0f, frigate_deck_y + 9.0f, frigate_deck_y + 20.0f, 0.5f, 0.3f, 6);
  return m;
}

mesh sail_boat()
{
  mesh m(true);
  m.colour(white);
  m.box(-1.4f, 0.0f, -5.0f, 1.4f, 1.0f, 5.0f);
  m.colour(island_grey);
  m.frustum(0.0f, -1.0f, 1.0f, 12.0f, 0.08f, 0.05f, 6);
  m.colour(sail_white);
  m.tri({0.0f, 2.0f, -0.8f}, {0.0f, 11.5f, -0.9f}, {0.0f, 2.0f, 4.0f});
  m.tri({0.0f, 2.0f, -0.8f}, {0.0f, 2.0f, 4.0f}, {0.0f, 11.5f, -0.9f});
  return m;
}

mesh balloon(vec3 envelope)
{
  mesh m(true);
  m.colour(envelope);
  m.frustum(0.0f, 0.0f, 4.0f, 12.0f, 1.5f, 8.0f, 12);
  m.frustum(0.0f, 0.0f, 12.0f, 20.0f, 8.0f, 6.0f, 12);
  m.frustum(0.0f, 0.0f, 20.0f, 24.0f, 6.0f, 0.5f, 12);
  m.colour({0.45f, 0.3f, 0.15f});
  m.box(-0.7f, 0.0f, -0.7f, 0.7f, 1.1f, 0.7f);
  return m;
}

// A deck on four legs standing out of the sea.
mesh on_legs(float deck_y, float half, vec3 colour)
{
  mesh m(true);
  m.colour(colour);
  for (const float x : {-half + 2.0f, half - 2.0f})
    for (const float z : {-half + 2.0f, half - 2.0f}) m.frustum(x, z, -5.0f, deck_y - 1.0f, 1.6f, 1.2f, 8);
  m.box(-half, deck_y - 3.0f, -half, half, deck_y - 1.0f, half);
  m.deck(deck_grey);
  m.box(-half, deck_y - 1.0f, -half, half, deck_y, half);
  m.colour(island_grey);
  m.box(-half + 4.0f, deck_y, -half + 4.0f, -half + 14.0f, deck_y + 8.0f, -half + 12.0f);
  return m;
}

struct ship_object {
  const char* path;  // library path
  mesh (*shape)();
};

const ship_object objects[] = {
    {"lib/ships/Nimitz.obj", carrier},
    {"lib/ships/Perry.obj", frigate},
    {"lib/ships/SailBoat.obj", sail_boat},
    {"lib/dynamic/balloon1.obj", [] { return balloon({0.9f, 0.2f, 0.15f}); }},
    {"lib/dynamic/balloon2.obj", [] { return balloon({0.2f, 0.4f, 0.9f}); }},
    {"lib/dynamic/balloon3.obj", [] { return balloon({0.95f, 0.8f, 0.1f}); }},
    {"lib/dynamic/balloon4.obj", [] { return balloon({0.2f, 0.75f, 0.3f}); }},
    {"lib/ships/OilRig.obj", [] { return on_legs(40.0f, 30.0f, rig_yellow); }},
    {"lib/ships/OilPlatform.obj", [] { return on_legs(25.0f, 20.0f, island_grey); }},
};

}  // namespace

bool write_ship_objects(const std::string& package, std::ofstream& library)
{
  for (const ship_object& o : objects) {
    const std::string path = o.path;
    const std::string file = "objects/" + path.substr(path.rfind('/') + 1);
    if (!o.shape().write(package + file)) return false;
    library << "EXPORT " << path << " " << file << "\n";
  }
  return true;
}

}  // namespace world_art
