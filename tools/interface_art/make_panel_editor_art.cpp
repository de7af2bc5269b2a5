// Draws the aircraft editor's panel-editor images into the interface image
// folder: bars, frames, the scrollbar and splitter pieces, the toolbar and
// list buttons as sheets of states, and the eight-colour palette. Cells are
// stacked with row 0 at the bottom of each image, as the widgets read them.
// Usage: make_panel_editor_art <interface folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "png_write.h"
#include "sheet_canvas.h"

using namespace interface_sheet;

namespace {

// Colours are packed as 0xRRGGBBAA, the order in which rgba_picture::set takes them apart.
constexpr std::uint32_t k_clear = 0x00000000;
constexpr std::uint32_t k_bar = 0x3A3F47FF;
constexpr std::uint32_t k_bar_lit = 0x565C66FF;
constexpr std::uint32_t k_bar_dark = 0x22252AFF;
constexpr std::uint32_t k_surface = 0x2C3036FF;
constexpr std::uint32_t k_field = 0x15171AFF;
constexpr std::uint32_t k_glyph = 0xE6E6E6FF;
constexpr std::uint32_t k_glyph_dim = 0x7A7F87FF;
constexpr std::uint32_t k_accent = 0x4FA3FFFF;
constexpr std::uint32_t k_on = 0x2E6FB8FF;
constexpr std::uint32_t k_press = 0x1E4C80FF;

using cell_painter = std::function<void(sheet_canvas&, const texel_rect&, int state)>;

// cols x rows cells of cw x ch texels, each painted with its state
// (row index, or column index when by_column).
rgba_picture sheet(int cw, int ch, int cols, int rows, const cell_painter& paint, bool by_column = false)
{
  // A new picture is all zero bytes, so whatever a painter leaves alone stays fully clear.
  rgba_picture p(cw * cols, ch * rows);
  sheet_canvas c(p);
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < cols; ++k) {
      // The canvas counts v upwards, which puts row 0 at the bottom: with three rows of 24, row 2
      // starts at v = 48 and is the top cell of the image.
      const texel_rect box{k * cw, r * ch, cw, ch};
      // The clip keeps a painter from spilling into the next cell, and it also sets what centre()
      // returns, so it has to come before paint.
      c.clip(box);
      paint(c, box, by_column ? k : r);
    }
  return p;
}

// One cell of a single colour, with an optional border one texel wide. A rim of 0 means no border.
rgba_picture flat(int w, int h, std::uint32_t fill, std::uint32_t rim = 0)
{
  return sheet(w, h, 1, 1, [&](sheet_canvas& c, const texel_rect& b, int) {
    // The rim colour goes over the whole cell first and the fill then covers all but the outermost
    // texels: a 12 x 30 bar keeps a 10 x 28 inside.
    c.fill(b, rim != 0 ? rim : fill);
    if (rim != 0) c.fill({b.u + 1, b.v + 1, b.w - 2, b.h - 2}, fill);
  });
}

// A button face per state: 0 unavailable, 1 normal, 2 hover, 3 pressed.
void button_face(sheet_canvas& c, const texel_rect& b, int state)
{
  // States 0 and 1 share the same face; the callers tell them apart by dimming the glyph.
  const std::uint32_t fill = state == 3 ? k_press : state == 2 ? k_bar_lit : k_bar;
  // Swapping the lit and shaded edges makes the pressed face look sunken. The inset of one texel
  // leaves a clear margin, so stacked cells don't touch.
  c.bevel({b.u + 1, b.v + 1, b.w - 2, b.h - 2}, 3.0f, fill, state == 3 ? k_bar_dark : k_bar_lit,
          state == 3 ? k_bar_lit : k_bar_dark);
}

using glyph = std::function<void(sheet_canvas&, point, float, std::uint32_t)>;

// Four 24 x 24 states in one column. The glyph gets the middle of its own cell, (12, 12) in row 0
// and (12, 84) in row 3, and a half-size of 7.
rgba_picture command_button(const glyph& g)
{
  return sheet(24, 24, 1, 4, [&](sheet_canvas& c, const texel_rect& b, int s) {
    button_face(c, b, s);
    g(c, c.centre(), 7.0f, s == 0 ? k_glyph_dim : k_glyph);
  });
}

// A table-cell button: four 16 x 16 cells, as the command buttons.
rgba_picture small_button(const glyph& g)
{
  return sheet(16, 16, 1, 4, [&](sheet_canvas& c, const texel_rect& b, int s) {
    button_face(c, b, s);
    g(c, c.centre(), 4.0f, s == 0 ? k_glyph_dim : k_glyph);
  });
}

// Toggle without a label: 0 off, 1 off under the mouse, 2 on.
rgba_picture toggle_button(const glyph& g)
{
  return sheet(24, 24, 1, 3, [&](sheet_canvas& c, const texel_rect& b, int s) {
    // Maps the three toggle states to button_face states: off to normal (1), under the mouse to
    // hover (2), on to pressed (3).
    button_face(c, b, s == 2 ? 3 : s == 1 ? 2 : 1);
    // The "on" mark is a strip 16 wide and 2 high near the lower edge. It is painted before the
    // glyph, which therefore stays on top if they meet.
    if (s == 2) c.fill({b.u + 4, b.v + 2, b.w - 8, 2}, k_accent);
    g(c, c.centre(), 7.0f, k_glyph);
  });
}

// Only the last row is drawn as the chosen tab. With three rows, rows 0 and 1 come out alike.
rgba_picture tab(int w, int h, int rows)
{
  return sheet(w, h, 1, rows, [&](sheet_canvas& c, const texel_rect& b, int s) {
    const bool on = s == rows - 1;
    // One texel less in height leaves the top row of the cell clear.
    c.bevel({b.u, b.v, b.w, b.h - 1}, 4.0f, on ? k_on : k_bar, k_bar_lit, k_bar_dark);
  });
}

// Two-state icons: row 0 off, row 1 on.
rgba_picture two_state(const glyph& g)
{
  return sheet(14, 14, 1, 2, [&](sheet_canvas& c, const texel_rect& b, int s) {
    // The dark colour is passed as the lit edge and the light one as the shade, so the box looks
    // recessed.
    c.bevel({b.u + 1, b.v + 1, b.w - 2, b.h - 2}, 2.0f, k_field, k_bar_dark, k_bar_lit);
    if (s == 1) g(c, c.centre(), 4.5f, k_accent);
  });
}

// The glyph painters from here on draw around the middle m with a half-size r, so one painter
// serves the 24, 16 and 14 texel cells. Lines have round ends that reach half their width past the
// given points.
void plus(sheet_canvas& c, point m, float r, std::uint32_t col)
{
  c.line({m.u - r, m.v}, {m.u + r, m.v}, 2.0f, col);
  c.line({m.u, m.v - r}, {m.u, m.v + r}, 2.0f, col);
}
void cross(sheet_canvas& c, point m, float r, std::uint32_t col)
{
  c.line({m.u - r, m.v - r}, {m.u + r, m.v + r}, 2.0f, col);
  c.line({m.u - r, m.v + r}, {m.u + r, m.v - r}, 2.0f, col);
}
void box_glyph(sheet_canvas& c, point m, float r, std::uint32_t col)
{
  // The casts drop fractions, as fill takes whole texels. For m = (12, 12) and r = 7 the box
  // starts at (5, 5) and is 14 x 14.
  c.fill({static_cast<int>(m.u - r), static_cast<int>(m.v - r), static_cast<int>(2 * r), static_cast<int>(2 * r)}, col);
}
// Makes a painter for one direction. (du, dv) has to be of length 1, because arrow scales its
// sizes by it; dv = -1 points down. The values are captured by copy, so the painter may outlive
// this call.
glyph arrow_glyph(float du, float dv)
{
  return [du, dv](sheet_canvas& c, point m, float r, std::uint32_t col) {
    // The tip lies r ahead of m and the arrow is 2r long, which centres it: for (1, 0), m = (12,
    // 12) and r = 7 it runs from u = 5 to u = 19.
    c.arrow({m.u + du * r, m.v + dv * r}, {du, dv}, 2 * r, r, r * 0.8f, 2.0f, col);
  };
}
glyph curve_glyph(bool redo)
{
  return [redo](sheet_canvas& c, point m, float r, std::uint32_t col) {
    // Angles run anticlockwise from the right. Undo sweeps from 60 to 300 through the left side
    // and is open on the right; redo sweeps from -60 to 180 through the right side and the top.
    c.arc(m, r * 0.8f, 2.0f, redo ? -60.0f : 60.0f, redo ? 180.0f : 300.0f, col);
    // Length and head length are equal here, so arrow draws the head alone, without a shaft. It
    // points down at the side of the arc.
    c.arrow({m.u + (redo ? r : -r), m.v + 1}, {0, -1}, r * 0.8f, r * 0.8f, r * 0.6f, 2.0f, col);
  };
}
void disc_glyph(sheet_canvas& c, point m, float r, std::uint32_t col) { c.disc(m, r * 0.7f, col); }
void ring_glyph(sheet_canvas& c, point m, float r, std::uint32_t col) { c.ring(m, r * 0.8f, 2.0f, col); }
void two_boxes(sheet_canvas& c, point m, float r, std::uint32_t col)
{
  c.ring({m.u - r * 0.35f, m.v + r * 0.35f}, r * 0.6f, 1.5f, col);
  c.disc({m.u + r * 0.35f, m.v - r * 0.35f}, r * 0.6f, col);
}
// Two rings at the bottom are the handles. The blades lean across each other and meet a little
// above m, at about 0.13 r.
void scissors(sheet_canvas& c, point m, float r, std::uint32_t col)
{
  c.ring({m.u - r * 0.5f, m.v - r * 0.6f}, r * 0.35f, 1.5f, col);
  c.ring({m.u + r * 0.5f, m.v - r * 0.6f}, r * 0.35f, 1.5f, col);
  c.line({m.u - r * 0.3f, m.v - r * 0.3f}, {m.u + r * 0.6f, m.v + r}, 1.5f, col);
  c.line({m.u + r * 0.3f, m.v - r * 0.3f}, {m.u - r * 0.6f, m.v + r}, 1.5f, col);
}
void bars(sheet_canvas& c, point m, float r, std::uint32_t col)
{
  // The offsets are -0.6 r, 0 and 0.6 r, so at r = 7 the three lines lie 4.2 texels apart.
  for (int i = -1; i <= 1; ++i) c.line({m.u - r, m.v + i * r * 0.6f}, {m.u + r, m.v + i * r * 0.6f}, 1.5f, col);
}
void eye(sheet_canvas& c, point m, float r, std::uint32_t col)
{
  c.ring(m, r * 0.8f, 1.5f, col);
  c.disc(m, r * 0.35f, col);
}
void lock_glyph(sheet_canvas& c, point m, float r, std::uint32_t col)
{
  // The body hangs below m and the shackle arcs over it. Casting to whole texels turns the 7.2 x
  // 4.5 body of the 14 texel icon (r = 4.5) into 7 x 4.
  c.fill({static_cast<int>(m.u - r * 0.8f), static_cast<int>(m.v - r), static_cast<int>(r * 1.6f), static_cast<int>(r)}, col);
  c.arc({m.u, m.v}, r * 0.55f, 1.5f, 0.0f, 180.0f, col);
}
// The ring centres are 0.8 r apart and the radii add up to r, so the rings overlap like links of a
// chain.
void link_glyph(sheet_canvas& c, point m, float r, std::uint32_t col)
{
  c.ring({m.u - r * 0.4f, m.v}, r * 0.5f, 1.5f, col);
  c.ring({m.u + r * 0.4f, m.v}, r * 0.5f, 1.5f, col);
}
void check(sheet_canvas& c, point m, float r, std::uint32_t col)
{
  // Both strokes share the low corner point, where their round ends close the joint.
  c.line({m.u - r, m.v}, {m.u - r * 0.2f, m.v - r * 0.8f}, 2.0f, col);
  c.line({m.u - r * 0.2f, m.v - r * 0.8f}, {m.u + r, m.v + r}, 2.0f, col);
}
glyph label_glyph(int n)
{
  // Tally marks: 2 and 3 for the two panel windows.
  return [n](sheet_canvas& c, point m, float r, std::uint32_t col) {
    for (int i = 0; i < n; ++i) {
      // Spaces the marks evenly about m. Dividing by 2.0f keeps the half steps an even count
      // needs: n = 2 gives -0.35 r and 0.35 r, n = 3 gives -0.7 r, 0 and 0.7 r.
      const float u = m.u + (i - (n - 1) / 2.0f) * r * 0.7f;
      c.line({u, m.v - r}, {u, m.v + r}, 2.0f, col);
    }
  };
}

// Triangles: open points down, closed points right.
void triangle_glyph(sheet_canvas& c, point m, float r, bool open, std::uint32_t col)
{
  if (open)
    c.triangle({m.u - r, m.v + r * 0.5f}, {m.u + r, m.v + r * 0.5f}, {m.u, m.v - r * 0.7f}, col);
  else
    c.triangle({m.u - r * 0.5f, m.v + r}, {m.u - r * 0.5f, m.v - r}, {m.u + r * 0.7f, m.v}, col);
}

rgba_picture palette()
{
  // Eight bands, index 0 at the bottom.
  const std::uint32_t colours[8] = {0x2E5C9AFF, 0xFFD24DFF, 0xFFFFFFFF, 0xD8D8D8FF,
                                    0x808080FF, 0x4FA3FFFF, 0xFF9A1FFF, 0x8A8F96FF};
  rgba_picture p(16, 64);
  sheet_canvas c(p);
  // No clip is set, as a new canvas covers the whole picture. Band k fills v from 8k to 8k + 7, so
  // eight bands use up the height of 64 exactly.
  for (int k = 0; k < 8; ++k) c.fill({0, k * 8, 16, 8}, colours[k]);
  return p;
}

// One output file and the function that draws it. The picture is made only when main calls draw,
// not when the table is built.
struct image {
  const char* name;
  std::function<rgba_picture()> draw;
};

}  // namespace

// Exit status: 2 for a wrong argument count, 1 when a picture cannot be written, 0 when the whole
// table went through.
int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_panel_editor_art <interface folder>\n");
    return 2;
  }
  // The folder has to exist already, since opening a file for writing doesn't create directories.
  const std::string folder = std::string(argv[1]) + "/";
  const std::vector<image> images = {
      {"palette.png", palette},
      {"top_bar.png", [] { return flat(12, 30, k_bar, k_bar_dark); }},
      {"bottom_bar.png", [] { return flat(12, 24, k_bar, k_bar_dark); }},
      {"background_frame.png", [] { return flat(12, 12, 0x50545AFF); }},
      {"section_frame.png", [] { return flat(12, 12, k_surface, k_bar_dark); }},
      {"surface.png", [] { return flat(12, 12, k_surface); }},
      {"border_bottom.png", [] { return flat(12, 3, k_bar_dark); }},
      {"border_left.png", [] { return flat(3, 12, k_bar_dark); }},
      {"header_section.png", [] { return flat(12, 20, k_bar, k_bar_dark); }},
      {"header_section_2.png", [] { return flat(12, 18, k_bar, k_bar_dark); }},
      {"top_bar_section.png", [] { return flat(12, 4, k_bar_lit); }},
      {"bottom_bar_section.png", [] { return flat(12, 22, k_bar, k_bar_dark); }},
      {"separator_hor.png", [] { return flat(12, 2, k_bar_dark); }},
      {"pop_list_surface.png", [] { return flat(24, 24, 0x1C1F24FF, k_accent); }},
      {"splitter_v.png", [] { return flat(5, 12, k_bar_dark); }},
      {"splitter_h.png", [] { return flat(12, 5, k_bar_dark); }},
      {"scrollbar_corner.png", [] { return flat(12, 12, k_bar); }},
      {"section_disclosure.png",
       [] {
         // Rows 0 and 1 show the open triangle, rows 2 and 3 the closed one; the odd row of each
         // pair is in the accent colour.
         return sheet(12, 12, 1, 4, [](sheet_canvas& c, const texel_rect&, int s) {
           triangle_glyph(c, c.centre(), 4.0f, s < 2, (s & 1) != 0 ? k_accent : k_glyph);
         });
       }},
      {"disclose.png",
       [] {
         // The painter is handed only one index, so both states are read from the cell's corner:
         // the right column is open, the upper row selected. The 12 is the cell size and has to
         // change with it.
         return sheet(12, 12, 2, 2, [](sheet_canvas& c, const texel_rect& b, int) {
           const bool open = b.u >= 12, selected = b.v >= 12;
           triangle_glyph(c, c.centre(), 3.5f, open, selected ? 0xFFFFFFFF : k_glyph_dim);
         });
       }},
      {"scrollbar_v.png",
       [] {
         // The trailing true makes k the column: 0 is the groove, 6 texels wide, and 1 the handle,
         // 8 wide.
         return sheet(12, 30, 2, 1, [](sheet_canvas& c, const texel_rect& b, int k) {
           if (k == 0)
             c.fill({b.u + 3, b.v, 6, b.h}, k_field);
           else
             c.rounded({b.u + 2, b.v, 8, b.h}, 3.0f, k_bar_lit);
         }, true);
       }},
      {"scrollbar_h.png",
       [] {
         // The same pair turned on its side: here the parts are stacked, groove in the lower row
         // and handle in the upper.
         return sheet(30, 12, 1, 2, [](sheet_canvas& c, const texel_rect& b, int r) {
           if (r == 0)
             c.fill({b.u, b.v + 3, b.w, 6}, k_field);
           else
             c.rounded({b.u, b.v + 2, b.w, 8}, 3.0f, k_bar_lit);
         });
       }},
      {"scroll_btn_v.png",
       [] {
         // The column tells pressed and the row tells the direction, with up in the upper row.
         return sheet(12, 12, 2, 2, [](sheet_canvas& c, const texel_rect& b, int) {
           const bool pressed = b.u >= 12, up = b.v >= 12;
           c.fill(b, pressed ? k_press : k_bar);
           arrow_glyph(0, up ? 1.0f : -1.0f)(c, c.centre(), 3.5f, k_glyph);
         });
       }},
      {"scroll_btn_h.png",
       [] {
         // The axes are the other way round from scroll_btn_v.png: the column tells the direction
         // and the upper row is pressed.
         return sheet(12, 12, 2, 2, [](sheet_canvas& c, const texel_rect& b, int) {
           const bool right = b.u >= 12, pressed = b.v >= 12;
           c.fill(b, pressed ? k_press : k_bar);
           arrow_glyph(right ? 1.0f : -1.0f, 0)(c, c.centre(), 3.5f, k_glyph);
         });
       }},
      {"fill_box.png",
       [] {
         // Both rows are painted alike, as the state is not used.
         return sheet(12, 12, 1, 2, [](sheet_canvas& c, const texel_rect& b, int) {
           c.fill(b, k_bar_lit);
           c.fill({b.u + 1, b.v + 1, b.w - 2, b.h - 2}, k_field);
         });
       }},
      {"option_button.png", [] { return two_state(check); }},
      {"show_hide.png", [] { return two_state(eye); }},
      {"lock.png", [] { return two_state(lock_glyph); }},
      {"link.png", [] { return two_state(link_glyph); }},
      {"left_tab.png", [] { return tab(150, 22, 2); }},
      {"right_tab.png", [] { return tab(150, 22, 2); }},
      {"left_section_tab.png", [] { return tab(60, 18, 3); }},
      {"right_section_tab", [] { return tab(60, 18, 3); }},
      {"opacity.png",
       [] {
         return sheet(10, 12, 3, 2, [](sheet_canvas& c, const texel_rect& b, int r) {
           if (r == 0)
             c.fill({b.u, b.v + 5, b.w, 2}, k_glyph_dim);
           else if (b.u == 10)
             c.rounded({b.u + 1, b.v, 8, b.h}, 2.0f, k_glyph);
         });
       }},
      {"animation_slider.png",
       [] {
         // Laid out like opacity.png, but with the groove in the accent colour.
         return sheet(10, 12, 3, 2, [](sheet_canvas& c, const texel_rect& b, int r) {
           if (r == 0)
             c.fill({b.u, b.v + 5, b.w, 2}, k_accent);
           else if (b.u == 10)
             c.rounded({b.u + 1, b.v, 8, b.h}, 2.0f, k_glyph);
         });
       }},
      {"save.png", [] { return command_button(arrow_glyph(0, -1)); }},
      {"import.png", [] { return command_button(arrow_glyph(1, 0)); }},
      {"undo.png", [] { return command_button(curve_glyph(false)); }},
      {"redo.png", [] { return command_button(curve_glyph(true)); }},
      {"cut.png", [] { return command_button(scissors); }},
      {"copy.png", [] { return command_button(two_boxes); }},
      {"paste.png", [] { return command_button(box_glyph); }},
      {"duplicate.png", [] { return command_button(plus); }},
      {"delete.png", [] { return command_button(cross); }},
      {"reloadtex.png", [] { return command_button(ring_glyph); }},
      {"select_all.png", [] { return command_button(bars); }},
      {"arrow_left.png", [] { return command_button(arrow_glyph(-1, 0)); }},
      {"arrow_right.png", [] { return command_button(arrow_glyph(1, 0)); }},
      {"group_small.png", [] { return command_button(two_boxes); }},
      {"ungroup_small.png", [] { return command_button(disc_glyph); }},
      {"hierarchy_down.png", [] { return command_button(arrow_glyph(0, -1)); }},
      {"hierarchy_up.png", [] { return command_button(arrow_glyph(0, 1)); }},
      {"delete_keyframe.png", [] { return small_button(cross); }},
      {"add_keyframe.png", [] { return small_button(plus); }},
      {"goto_keyframe.png", [] { return small_button(arrow_glyph(1, 0)); }},
      {"background.png", [] { return toggle_button(box_glyph); }},
      {"overlays.png", [] { return toggle_button(ring_glyph); }},
      {"animation.png", [] { return toggle_button(arrow_glyph(1, 0)); }},
      {"error_checking.png", [] { return toggle_button(cross); }},
      {"2d.png", [] { return toggle_button(label_glyph(2)); }},
      {"3d.png", [] { return toggle_button(label_glyph(3)); }},
  };
  // Stops at the first failure and leaves the files already written in place. Each picture is
  // freed after its write, so only one is held at a time.
  for (const image& i : images)
    if (!write_png(folder + i.name, i.draw())) return 1;
  return 0;
}
