#include "line_art.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "png_write.h"

namespace world_art {

namespace {

// The sheet: columns across (s), the line's length along t; one repeat
// covers sheet_len_mtr metres of line and one column column_mtr metres.
constexpr int sheet_w = 512, sheet_h = 64, column_w = 32;
constexpr float sheet_len_mtr = 6.0f;
constexpr float column_mtr = 1.2f;

constexpr std::uint32_t yellow = 0xF0C020FF, white = 0xF0F0F0FF, black = 0x101010FF, clear = 0x00000000;

// A stripe across [u0, u1) of column c: solid, or dashes on the first half
// of every period texels along the line.
struct stripe {
  int u0, u1;
  std::uint32_t colour;
  int period;  // 0 solid
};

struct style {
  std::vector<stripe> stripes;
};

// Column by column: 0 single, 1 dashed, 2 double, 3 hold short, 4 single
// hold, 5 ILS hold, 6 taxi hold, 7 single parking, 8 double parking,
// 9 the black border, 10 road edge, 11 zipper, 12 dashed road edge.
const std::vector<style> columns = {
    {{{14, 18, yellow, 0}}},
    {{{14, 18, yellow, 64}}},
    {{{10, 14, yellow, 0}, {18, 22, yellow, 0}}},
    {{{2, 6, yellow, 0}, {10, 14, yellow, 0}, {18, 22, yellow, 32}, {26, 30, yellow, 32}}},
    {{{10, 14, yellow, 0}, {18, 22, yellow, 32}}},
    {{{6, 10, yellow, 0}, {22, 26, yellow, 0}, {10, 22, yellow, 16}}},
    {{{10, 14, yellow, 32}, {18, 22, yellow, 32}}},
    {{{14, 18, white, 0}}},
    {{{10, 14, white, 0}, {18, 22, white, 0}}},
    {{{0, 32, black, 0}}},
    {{{13, 19, white, 0}}},
    {{{10, 14, white, 16}, {18, 22, white, 16}}},
    {{{13, 19, white, 32}}},
};

rgba_picture draw_sheet()
{
  rgba_picture p(sheet_w, sheet_h);
  p.fill(0, 0, sheet_w, sheet_h, clear);
  for (std::size_t c = 0; c < columns.size(); ++c)
    for (const stripe& s : columns[c].stripes)
      for (int v = 0; v < sheet_h; ++v) {
        if (s.period > 0 && v % s.period >= s.period / 2) continue;
        const int x0 = static_cast<int>(c) * column_w;
        p.fill(x0 + s.u0, v, x0 + s.u1, v + 1, s.colour);
      }
  return p;
}

struct line_file {
  const char* stem;
  int column;
  bool border;  // drawn over a black border, index 0 the border
};

const line_file files[] = {
    {"1_single_taxi", 0, false},        {"2_single_taxi_dash", 1, false},  {"3_double_taxi", 2, false},
    {"4_double_hold", 3, false},        {"5_single_hold", 4, false},       {"6_ils_hold", 5, false},
    {"7_taxi_hold", 6, false},          {"8_single_parking", 7, false},    {"9_double_parking", 8, false},
    {"51_single_taxi_b", 0, true},      {"52_single_taxi_dash_b", 1, true}, {"53_double_taxi_b", 2, true},
    {"54_double_hold_b", 3, true},      {"55_single_hold_b", 4, true},     {"56_ils_hold_b", 5, true},
    {"57_taxi_hold_b", 6, true},        {"58_single_parking_b", 7, true},  {"59_double_parking_b", 8, true},
    {"20_road_edge", 10, false},        {"21_road_edge_zipper", 11, false}, {"22_road_edge_dash", 12, false},
};

}  // namespace

bool write_line_paints(const std::string& package, std::ostream& library)
{
  const std::string folder = package + "lines/";
  std::filesystem::create_directories(folder);
  if (!write_png(folder + "apt_lines.png", draw_sheet())) return false;
  const float scale_s = column_mtr * sheet_w / column_w;
  for (const line_file& f : files) {
    std::ofstream out(folder + f.stem + ".lin");
    out << "A\n850\nLINE_PAINT\n\nTEXTURE apt_lines.png\nTEX_WIDTH " << sheet_w << "\nSCALE " << scale_s << " "
        << sheet_len_mtr << "\nLAYER_GROUP markings 0\n";
    int index = 0;
    auto offset = [&](int column) {
      const int x0 = column * column_w;
      out << "S_OFFSET " << index++ << " " << x0 << " " << x0 + column_w / 2 << " " << x0 + column_w << "\n";
    };
    if (f.border) offset(9);
    offset(f.column);
    if (!out) {
      std::fprintf(stderr, "make_world_art: cannot write %s%s.lin\n", folder.c_str(), f.stem);
      return false;
    }
    library << "EXPORT lib/airport/lines/" << f.stem << ".lin lines/" << f.stem << ".lin\n";
  }
  return true;
}

}  // namespace world_art
