/*
 * Builds the default road network folder in one pass. Two pictures are painted in memory first, a
 * sheet of road surfaces and a sheet of flat car colours, then the box-built cars, truck and pylon
 * that take their colours from the second sheet, and last a fixed network text that names these
 * files. The parts share no variables but are tied by numbers: the texel columns painted here
 * reappear as fractions of the sheet in the network text, and the object file names appear there
 * word for word. Change one side and the other must follow.
 */
#include "road_art.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "art_paint.h"
#include "png_write.h"
#include "textured_object.h"

namespace world_art {

namespace {

// The road sheet: s across the road, t along it (one sheet length is one
// texture repeat). Left half: the two-lane road; right half: the highway.
constexpr int sheet_w = 512, sheet_h = 512;
// Side of the square car sheet in texels. The fills and the swatches both divide it into 32-texel
// rows, with body colours in the left 96 columns and the other materials in the last 32.
constexpr int car_sheet = 128;

// Covers columns x0 up to but not including x1 over the full sheet height. It overwrites whatever
// is there, so it has to run before any line is painted on the same columns.
void asphalt(rgba_picture& p, int x0, int x1, int seed)
{
  for (int y = 0; y < sheet_h; ++y)
    for (int x = x0; x < x1; ++x) {
      // The two roads pass different seeds, 3 and 9, to the grain.
      const float g = grain(x, y, seed);
      // A grain of 0.5 gives a factor of 1.0 and so the plain base grey; lower values darken it
      // and higher ones lighten it.
      p.set(x, y, shade(rgb(78, 80, 84), 0.85f + 0.3f * g));
    }
}

// A painted line from x0 to x1; dashed when dash > 0 (paint, then gap, in texels).
void paint(rgba_picture& p, int x0, int x1, std::uint32_t c, int dash)
{
  // Running over every row lets a solid line join itself where the texture repeats along the road.
  for (int y = 0; y < sheet_h; ++y) {
    // With dash 64, rows 0 to 63 are painted, 64 to 127 skipped, 128 to 191 painted again. The
    // test on dash comes first, which also keeps a solid line (0) from dividing by zero.
    if (dash > 0 && (y / dash) % 2 == 1) continue;
    for (int x = x0; x < x1; ++x) p.set(x, y, shade(c, 0.9f + 0.15f * grain(x, y, 77)));
  }
}

// Paints in layers, each overwriting the last: asphalt, then gravel or lines, then the barrier.
// Each road fills 256 columns, so a column's share of its half is also its share of the road's
// width.
rgba_picture draw_road_sheet()
{
  rgba_picture p(sheet_w, sheet_h);
  const std::uint32_t white = rgb(236, 236, 230), yellow = rgb(232, 190, 40);
  // Two-lane road over s 0 .. 0.5: shoulders in gravel, white edges, a
  // dashed yellow centre line.
  asphalt(p, 0, 256, 3);
  // Eight columns of gravel on each side replace the asphalt, ending short of the white edge lines
  // that start at 12 and end at 244.
  for (int y = 0; y < sheet_h; ++y)
    for (int x : {0, 1, 2, 3, 4, 5, 6, 7, 248, 249, 250, 251, 252, 253, 254, 255})
      p.set(x, y, shade(rgb(138, 128, 108), 0.8f + 0.4f * grain(x, y, 5)));
  paint(p, 12, 18, white, 0);
  paint(p, 238, 244, white, 0);
  // Columns 124 to 131 straddle 128, the middle of the 9 m road. The junction pieces in the
  // network text sample s 0.08 to 0.18, about columns 41 to 92, so no marking may move into that
  // stretch. A dash of 64 gives four whole paint and gap pairs in 512 rows, so the pattern also
  // meets at the repeat.
  paint(p, 124, 132, yellow, 64);
  // Highway over s 0.5 .. 1: two carriageways of two lanes each, solid
  // yellow inside, white outside, dashed white between lanes.
  asphalt(p, 256, 512, 9);
  // The lines leave four lanes that match the car positions in the network text. A car 6.5 m
  // across the 18 m road is at column 256 + 6.5 / 18 * 256, about 348, midway between the lines
  // ending at 322 and starting at 374.
  paint(p, 262, 268, white, 0);
  paint(p, 318, 322, white, 48);
  paint(p, 374, 380, yellow, 0);
  paint(p, 388, 394, yellow, 0);
  paint(p, 446, 450, white, 48);
  paint(p, 500, 506, white, 0);
  // Fills exactly the gap between the two yellow lines, centred on column 384, the middle of the
  // highway half.
  for (int y = 0; y < sheet_h; ++y)
    for (int x = 380; x < 388; ++x) p.set(x, y, rgb(160, 160, 150));  // the median barrier
  return p;
}

// Car bodies in four colours (rows of the sheet), windows, wheels.
rgba_picture draw_car_sheet()
{
  rgba_picture p(car_sheet, car_sheet);
  const std::uint32_t paint_colours[4] = {rgb(180, 30, 30), rgb(30, 70, 170), rgb(230, 230, 225), rgb(40, 40, 44)};
  // Row k holds the body colour of car k; the last, dark row also serves the truck.
  for (int k = 0; k < 4; ++k) p.fill(0, 32 * k, 96, 32 * k + 32, paint_colours[k]);
  p.fill(96, 0, 128, 64, rgb(40, 60, 80));     // glass
  p.fill(96, 64, 128, 96, rgb(20, 20, 20));    // tyres
  p.fill(96, 96, 128, 128, rgb(200, 200, 190));  // truck box
  return p;
}

// A car of length l, width w, height h on its wheels, heading -z.
void car_body(textured_object& o, float l, float w, float h, const swatch& body, const swatch& glass,
              const swatch& tyre)
{
  // The body starts 0.3 above the ground, so the finished car stands h + 0.3 tall: with h 1.5 the
  // body ends at 1.125 and the cabin at 1.8.
  o.box({-w / 2, 0.3f, -l / 2}, {w / 2, 0.3f + 0.55f * h, l / 2}, body, body);
  // The cabin is half the car's length and 0.1 narrower on each side, resting on the body's top.
  o.box({-w / 2 + 0.1f, 0.3f + 0.55f * h, -l / 4}, {w / 2 - 0.1f, 0.3f + h, l / 4}, glass, body);
  // Each wheel is a box 0.2 wide, flush with the car's side and reaching up to 0.6, so its upper
  // half overlaps the body.
  for (const float z : {-l / 3, l / 3})
    for (const float x : {-w / 2, w / 2 - 0.2f}) o.box({x, 0, z - 0.35f}, {x + 0.2f, 0.6f, z + 0.35f}, tyre, tyre);
}

// Writes the six objects beside cars.png, which they name without a folder. After the first failed
// write the later ones are skipped and the result is false.
bool write_objects(const std::string& folder)
{
  // The swatches count rows from the opposite edge to the fills: glass is filled at rows 0 to 64
  // and asked for at 64 with height 64, tyres are filled at 64 to 96 and asked for at 32.
  const swatch glass = swatch_of(96, 64, 32, 64, car_sheet, car_sheet);
  const swatch tyre = swatch_of(96, 32, 32, 32, car_sheet, car_sheet);
  const swatch box = swatch_of(96, 0, 32, 32, car_sheet, car_sheet);
  bool ok = true;
  for (int k = 0; k < 4; ++k) {
    textured_object o("cars.png", "");
    o.lod(0, 4000);
    // The same flip for the bodies: car 0 is filled at rows 0 to 32 and found at 96, car 3 at 96
    // to 128 and found at 0.
    car_body(o, 4.4f, 1.8f, 1.5f, swatch_of(0, 96 - 32 * k, 96, 32, car_sheet, car_sheet), glass, tyre);
    // The network text lists car_0.obj to car_3.obj by name, so the count and the naming must stay
    // in step with it.
    ok = ok && o.write(folder + "car_" + std::to_string(k) + ".obj");
  }
  textured_object truck("cars.png", "");
  truck.lod(0, 6000);
  car_body(truck, 3.0f, 2.4f, 2.6f, swatch_of(0, 0, 96, 32, car_sheet, car_sheet), glass, tyre);
  // With heading -z, the load box lies behind the cab: the cab's body ends at z 1.5 and the box
  // runs from 1.6 to 9.
  truck.box({-1.2f, 0.9f, 1.6f}, {1.2f, 3.8f, 9.0f}, box, box);
  ok = ok && truck.write(folder + "truck.obj");
  // A lattice pylon: a tapering mast with two cross arms holding the wires.
  textured_object pylon("cars.png", "");
  pylon.lod(0, 8000);
  // This swatch falls on the upper half of the glass patch, so the pylon shares its dark
  // blue-grey.
  const swatch steel = swatch_of(96, 96, 32, 32, car_sheet, car_sheet);
  pylon.prism(0, 0, 0, 24, 1.6f, 0.5f, 4, steel, false);
  // The arms carry the wires of road type 30, which is 14 m wide. Wires at fractions 0 and 1 hang
  // 7 m either side at height 21.5, within this arm; those at 0.14 and 0.86 are about 5 m out at
  // 17.5, within the lower one.
  pylon.box({-7, 21, -0.3f}, {7, 21.6f, 0.3f}, steel, steel);
  pylon.box({-5, 17, -0.3f}, {5, 17.6f, 0.3f}, steel, steel);
  ok = ok && pylon.write(folder + "pylon.obj");
  return ok;
}

// Draped roads on shader 0 (polygon offset), their banked and bridge forms
// on shader 1; the virtual roads choose among them by height above the
// ground. Wires hang from the pylons.
const char* network_text =
    "A\n800\nROADS\n\n"
    "TEXTURE 3 roads.png\n"
    "TEXTURE_BRIDGE 0 roads.png\n\n"
    "# Cars and trucks; car types are numbered from 0 in this order.\n"
    "CAR_MODEL car_0.obj\n"
    "TRAIN\nTRAIN_VARIANT\nTRAIN_CAR 4 4 car_1.obj\nTRAIN_VARIANT\nTRAIN_CAR 4 4 car_2.obj\n"
    "TRAIN_VARIANT\nTRAIN_CAR 4 4 car_3.obj\n"
    "CAR_MODEL truck.obj\n\n"
    "# 10: two-lane road on the ground.\n"
    "ROAD_TYPE 10 9 24 0 0.45 0.45 0.42\nSHOW_LEVEL 1\n"
    "SEGMENT_DRAPED 0 0 12000 1 0 0 9 0.5 asphalt\n"
    "CAR_DRAPED 0 6.75 16 0.45 1\nCAR_DRAPED 1 2.25 16 0.45 1\nCAR_DRAPED 0 6.75 14 0.05 2\n"
    "# 11: the same on a bank.\n"
    "ROAD_TYPE 11 9 24 1 0.45 0.45 0.42\nSHOW_LEVEL 1\n"
    "SEGMENT_GRADED 1 0 12000 1 0 0 0 9 0 0.5 asphalt\n"
    "SEGMENT_GRADED 1 0 6000 1 0 -3 0 0 0 0.03 concrete\n"
    "SEGMENT_GRADED 1 0 6000 1 9 0 0.47 9 -3 0.5 concrete\n"
    "CAR_GRADED 0 6.75 16 0.45 1\nCAR_GRADED 1 2.25 16 0.45 1\n"
    "# 12: the same on a bridge deck.\n"
    "ROAD_TYPE 12 9 24 1 0.5 0.5 0.5\nSHOW_LEVEL 1\n"
    "SEGMENT_GRADED 1 0 12000 1 0 0 0 9 0 0.5 concrete\n"
    "SEGMENT_GRADED 1 0 6000 1 0 -1.5 0 0 0 0.02 concrete\n"
    "SEGMENT_GRADED 1 0 6000 1 9 0 0.48 9 -1.5 0.5 concrete\n"
    "CAR_GRADED 0 6.75 16 0.45 1\nCAR_GRADED 1 2.25 16 0.45 1\n\n"
    "# 20 to 22: four-lane highway, the same three ways.\n"
    "ROAD_TYPE 20 18 30 0 0.3 0.3 0.32\nSHOW_LEVEL 1\nREQUIRE_EVEN\n"
    "SEGMENT_DRAPED 0 0 20000 1 0 0.5 18 1 asphalt\n"
    "CAR_DRAPED 0 15.5 28 0.6 1\nCAR_DRAPED 0 11.5 24 0.3 2\nCAR_DRAPED 1 2.5 28 0.6 1\nCAR_DRAPED 1 6.5 24 0.3 2\n"
    "ROAD_TYPE 21 18 30 1 0.3 0.3 0.32\nSHOW_LEVEL 1\n"
    "SEGMENT_GRADED 1 0 20000 1 0 0 0.5 18 0 1 asphalt\n"
    "CAR_GRADED 0 15.5 28 0.6 1\nCAR_GRADED 1 2.5 28 0.6 1\n"
    "ROAD_TYPE 22 18 30 1 0.3 0.3 0.32\nSHOW_LEVEL 1\n"
    "SEGMENT_GRADED 1 0 20000 1 0 0 0.5 18 0 1 concrete\n"
    "CAR_GRADED 0 15.5 28 0.6 1\nCAR_GRADED 1 2.5 28 0.6 1\n\n"
    "# 30: power line on pylons.\n"
    "ROAD_TYPE 30 14 100 0 0.6 0.2 0.2\nSHOW_LEVEL 1\n"
    "WIRE 0 6000 0 21.5 0.12\nWIRE 0 6000 1 21.5 0.12\nWIRE 0 6000 0.14 17.5 0.12\nWIRE 0 6000 0.86 17.5 0.12\n"
    "OBJECT_DRAPED VERT pylon.obj 7 7 0 0 0 0 0 0\n\n"
    "# The virtual roads the tiles name.\n"
    "ROAD_DRAPED 0 100 0.08 0\nROAD_DRAPE_CHOICE 0 10\nROAD_DRAPE_CHOICE 2 11\nROAD_DRAPE_CHOICE 6 12\n"
    "ROAD_DRAPED 0 110 0.05 0\nROAD_DRAPE_CHOICE 0 20\nROAD_DRAPE_CHOICE 2 21\nROAD_DRAPE_CHOICE 6 22\n"
    "ROAD_DRAPED 1 200 1 0\nROAD_DRAPE_CHOICE 0 30\n\n"
    "# Junction rules: a draped crossing of two roads, and centre pieces\n"
    "# for any other crossing of three or four legs.\n"
    "# Plain asphalt from between the lane markings: no line runs through\n"
    "# the crossing.\n"
    "JUNCTION_DRAPED 4\n"
    "MATCH io 100\nMATCH io 100\nMATCH io 100\nMATCH io 100\n"
    "CUTBACK 4.5 4.5 4.5 4.5\nMAX_SHEAR 30\n"
    "BONE_BEZIER 0 4.5 0 0 -4.5 0 0 -1\nBONE_BEZIER 1 4.5 4.5 0 0 1 0 0\n"
    "BONE_BEZIER 2 4.5 0 0 4.5 0 0 1\nBONE_BEZIER 3 4.5 -4.5 0 0 -1 0 0\n"
    "JUNC_SHADER 0 0\n"
    "VERTEX -4.5 0 -4.5 0 1 0 0.08 0 0 1 0 0 0 0 0 0\nVERTEX 4.5 0 -4.5 0 1 0 0.18 0 1 1 0 0 0 0 0 0\n"
    "VERTEX 4.5 0 4.5 0 1 0 0.18 0.37 2 1 0 0 0 0 0 0\nVERTEX -4.5 0 4.5 0 1 0 0.08 0.37 3 1 0 0 0 0 0 0\n"
    "QUAD 0 1 2 3\n"
    "# Centre pieces of composite crossings (the local road over the highway,\n"
    "# tees with their stub): plain asphalt fanned from the junction to the\n"
    "# corners where the edges of neighbouring legs cross.\n"
    "JUNCTION_COMPOSITE_CENTER 3 DRAPED\nJUNCTION_MINIMA 5 5 5\n"
    "BONE_INTERSECTION_EDGE_LEFT 0 0 0 4.5 0 -2.6 0 0 -1\n"
    "BONE_INTERSECTION_EDGE_LEFT 1 0 0 0 0 5.2 0.866 0 0.5\n"
    "BONE_INTERSECTION_EDGE_LEFT 2 0 0 -4.5 0 -2.6 -0.866 0 0.5\n"
    "BONE_CENTROID 0 0 0\n"
    "JUNC_SHADER 0 0\n"
    "VERTEX 4.5 0 -2.6 0 1 0 0.18 0 0 1 0 0 0 0 0 0\nVERTEX 0 0 5.2 0 1 0 0.13 0.37 1 1 0 0 0 0 0 0\n"
    "VERTEX -4.5 0 -2.6 0 1 0 0.08 0 2 1 0 0 0 0 0 0\nVERTEX 0 0 0 0 1 0 0.13 0.18 3 1 0 0 0 0 0 0\n"
    "TRI 3 0 1\nTRI 3 1 2\nTRI 3 2 0\n"
    "JUNCTION_COMPOSITE_CENTER 4 DRAPED\nJUNCTION_MINIMA 5 5 5 5\n"
    "BONE_INTERSECTION_EDGE_LEFT 0 0 0 4.5 0 -4.5 0 0 -1\nBONE_INTERSECTION_EDGE_LEFT 1 0 0 4.5 0 4.5 1 0 0\n"
    "BONE_INTERSECTION_EDGE_LEFT 2 0 0 -4.5 0 4.5 0 0 1\nBONE_INTERSECTION_EDGE_LEFT 3 0 0 -4.5 0 -4.5 -1 0 0\n"
    "BONE_CENTROID 0 0 0\n"
    "JUNC_SHADER 0 0\n"
    "VERTEX 4.5 0 -4.5 0 1 0 0.18 0 0 1 0 0 0 0 0 0\nVERTEX 4.5 0 4.5 0 1 0 0.18 0.37 1 1 0 0 0 0 0 0\n"
    "VERTEX -4.5 0 4.5 0 1 0 0.08 0.37 2 1 0 0 0 0 0 0\nVERTEX -4.5 0 -4.5 0 1 0 0.08 0 3 1 0 0 0 0 0 0\n"
    "VERTEX 0 0 0 0 1 0 0.13 0.18 4 1 0 0 0 0 0 0\n"
    "TRI 4 0 1\nTRI 4 1 2\nTRI 4 2 3\nTRI 4 3 0\n"
    "JUNCTION_COMPOSITE_STUB 100 in 100 out 100\n";

}  // namespace

// The package path must end in a slash, as the folder name is simply appended. The export line
// comes last, so a failure on the way returns false with nothing added to the library, though
// files already written stay in the folder.
bool write_road_art(const std::string& package, std::ostream& library)
{
  const std::string folder = package + "roads/";
  std::filesystem::create_directories(folder);
  if (!write_png(folder + "roads.png", draw_road_sheet()) || !write_png(folder + "cars.png", draw_car_sheet()))
    return false;
  if (!write_objects(folder)) return false;
  std::ofstream f(folder + "roads.net");
  // A stream that could not be opened also tests false here, so one check covers both the opening
  // and the insertion.
  if (!(f << network_text)) {
    std::fprintf(stderr, "make_world_art: cannot write %sroads.net\n", folder.c_str());
    return false;
  }
  library << "EXPORT " << road_network_path << " roads/roads.net\n";
  return true;
}

}  // namespace world_art
