/*
 * Builds the small airport meshes from frustums and writes library.txt, the index that maps
 * library paths to object files. write_airport_objects writes the index header first, then its own
 * entries, then hands the same open stream to the other art writers, so their exports follow in
 * one file. The first failure ends the chain, and files written before it stay on disk.
 */
#include "airport_objects.h"

#include <cstdio>
#include <fstream>

#include "airport_buildings.h"
#include "airport_lights.h"
#include "animal_objects.h"
#include "draped_art.h"
#include "facade_art.h"
#include "forest_art.h"
#include "line_art.h"
#include "navaid_objects.h"
#include "road_art.h"
#include "ship_objects.h"
#include "obj_mesh.h"
#include "world/world_objects.h"

namespace world_art {

namespace {

constexpr vec3 orange{1.0f, 0.45f, 0.05f};
constexpr vec3 grey{0.5f, 0.5f, 0.52f};
constexpr vec3 lamp_glass{0.8f, 0.9f, 0.7f};

// A mast of the height with a lamp housing on top.
mesh beacon(float height, vec3 mast_colour)
{
  mesh m;
  m.colour(mast_colour);
  // The radii scale with the height: a 14 m mast narrows from 0.84 to 0.42, while the housing
  // keeps one size.
  m.frustum(0, 0, 0, height, height * 0.06f, height * 0.03f, 6);
  m.colour(lamp_glass);
  m.frustum(0, 0, height, height + 1.2f, 0.6f, 0.6f, 8);
  return m;
}

mesh buoy()
{
  mesh m;
  m.colour(red);
  // The body starts 0.5 below the object's origin.
  m.frustum(0, 0, -0.5f, 0.8f, 0.9f, 0.7f, 10);
  m.colour(white);
  m.frustum(0, 0, 0.8f, 2.2f, 0.25f, 0.05f, 8);
  return m;
}

mesh windsock(bool lit)
{
  mesh m;
  m.colour(white);
  m.frustum(0, 0, 0, 6.0f, 0.08f, 0.06f, 6);
  m.colour(orange);
  m.sock(0.1f, 5.7f, 3.6f, 0.45f, 0.2f, 10);
  if (lit) {
    m.colour(lamp_glass);
    m.frustum(0, 0, 6.0f, 6.4f, 0.15f, 0.15f, 6);
  }
  return m;
}

// The shape of the object file of that name.
mesh shape_for(const std::string& name)
{
  if (name == "beacon_airport_big.obj") return beacon(24.0f, red);
  if (name == "beacon_airport.obj") return beacon(14.0f, red);
  if (name == "beacon_mil.obj") return beacon(14.0f, grey);
  if (name == "beacon_heliport.obj") return beacon(8.0f, white);
  if (name == "beacon_seaport.obj") return beacon(10.0f, white);
  if (name == "buoy.obj") return buoy();
  // Every unmatched name ends up as a windsock, so a new kind of object needs its own test above
  // this line.
  return windsock(name == "windsock_lit.obj");
}

}  // namespace

bool write_airport_objects(const std::string& package)
{
  std::ofstream library(package + "library.txt");
  if (!library) {
    std::fprintf(stderr, "make_world_art: cannot write %slibrary.txt\n", package.c_str());
    return false;
  }
  library << "A\n800\nLIBRARY\n\n";
  for (const world_object_load& o : world_objects()) {
    const std::string file = "objects/" + o.path.substr(o.path.rfind('/') + 1);
    // The 8 skipped characters are "objects/", which leaves the bare file name that shape_for
    // compares. The mesh is written before its export line, so a failed write adds no entry.
    if (!shape_for(file.substr(8)).write(package + file)) return false;
    library << "EXPORT " << o.path << " " << file << "\n";
  }
  return write_navaid_objects(package, library) && write_airport_buildings(package, library) &&
         write_forest_art(package, library) && write_facade_art(package, library) &&
         write_road_art(package, library) && write_line_paints(package, library) &&
         write_draped_art(package, library) && write_airport_lights(package, library) &&
         write_ship_objects(package, library) && write_animal_objects(package, library);
}

}  // namespace world_art
