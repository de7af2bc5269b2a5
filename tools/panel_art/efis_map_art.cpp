/*
 * Draws the layer pictures of an electronic map display and of its strip of layer buttons.
 * efis_map_layer chooses a painter by the entry's kind and the layer number, and the painter
 * returns a new canvas; nothing is kept between calls. The symbol sheet is the most involved
 * picture: pointer frames, icons, label letters and heading digits are painted onto one canvas,
 * each group in its own region. Letters and digits are first drawn upright and then turned a
 * quarter turn as they are copied in. The other pictures place their frames side by side at a
 * fixed pitch.
 */
#include "efis_map_art.h"

#include <cmath>
#include <string>
#include <vector>

namespace panel_art {

namespace {

// The sheet splits by column: 28 pointer frames of 14 pixels fill x 0 to 392, four icon columns of
// 16 reach 456, and the letters and digits use the rest. A change to one width moves it into its
// neighbour.
inline constexpr int sheet_w = 504, sheet_h = 288;
inline constexpr int needle_w = 14;
inline constexpr float expanded_r = efis_rose / 2.0f;
inline constexpr colour white = rgb(0xffffff);
inline constexpr colour magenta = rgb(0xff50ff);
inline constexpr colour green = rgb(0x50ff70);
inline constexpr colour cyan = rgb(0x40e0ff);
inline constexpr colour amber = rgb(0xffb030);
inline constexpr colour red = rgb(0xff4030);
inline constexpr colour ndb_colour = rgb(0xff6030);

// A 3 x 5 pixel font for the map labels: rows top first, '#' lit.
struct glyph5 {
  char c;
  const char* rows[5];
};
// Looked up by character, so the order of entries here is free; the place of a letter on the sheet
// comes from glyph_order.
constexpr glyph5 small_font[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}}, {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "##."}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'%', {"#.#", "..#", ".#.", "#..", "#.#"}}, {'(', {".#.", "#..", "#..", "#..", ".#."}},
    {')', {".#.", "..#", "..#", "..#", ".#."}}, {'-', {"...", "...", "###", "...", "..."}},
    {'_', {"...", "...", "...", "...", "###"}}, {'+', {"...", ".#.", "###", ".#.", "..."}},
    {'=', {"...", "###", "...", "###", "..."}}, {'|', {".#.", ".#.", ".#.", ".#.", ".#."}},
    {':', {"...", ".#.", "...", ".#.", "..."}}, {'<', {"..#", ".#.", "#..", ".#.", "..#"}},
    {'.', {"...", "...", "...", "...", ".#."}}, {'>', {"#..", ".#.", "..#", ".#.", "#.."}},
    {',', {"...", "...", "...", ".#.", "#.."}}, {'/', {"..#", "..#", ".#.", "#..", "#.."}},
    {'`', {"#..", ".#.", "...", "...", "..."}}, {'*', {"...", "#.#", ".#.", "#.#", "..."}},
};
// The index in this string fixes the sheet row: '0' is at 4 texels from the bottom and 'A', index
// 10, at 44. Inserting a character shifts those after it, and each one needs an entry in
// small_font, because label_font uses the lookup result without a null check. The 52 characters
// end at row 211, below the heading digits that start at 226.
constexpr const char* glyph_order = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";

// The heading digits, 5 x 9.
constexpr const char* big_digits[10][9] = {
    {".###.", "#...#", "#..##", "#.#.#", "#.#.#", "##..#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#....", "#....", "#####"},
    {".###.", "#...#", "....#", "....#", "..##.", "....#", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#..#.", "#####", "...#.", "...#.", "...#."},
    {"#####", "#....", "#....", "####.", "....#", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "...#.", "..#..", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", "#...#", ".####", "....#", "....#", "....#", ".###."},
};

const glyph5* find_glyph(char ch)
{
  // A linear search; a character with no entry gives null.
  for (const glyph5& g : small_font)
    if (g.c == ch) return &g;
  return nullptr;
}

// Copies an upright picture (w x h) into the sheet turned a quarter turn,
// as the map reads its glyphs: the picture's left-to-right runs up the
// sheet from row v (texels from the bottom), its top-to-bottom runs right
// from column u.
void paste_turned(canvas& sheet, const canvas& glyph, int u, int v)
{
  for (int ty = 0; ty < glyph.height(); ++ty)
    for (int tx = 0; tx < glyph.width(); ++tx) {
      const colour c = glyph.at(tx, ty);
      // With u 456 and v 4, the picture's top-left pixel lands at x 456, y 288 - 4 - 1 = 283, and
      // the pixel to its right lands one higher at y 282. A picture of w by h therefore covers h
      // columns and w rows.
      if (c.a > 0.0f) sheet.blend(u + ty, sheet_h - v - 1 - tx, c, 1.0f);
    }
}

// The w by h cell may be larger than the pattern; left and top set the empty margin, and the rest
// of the spare space falls on the right and bottom.
canvas bitmap(const char* const* rows, int count, int w, int h, int left, int top, colour col)
{
  canvas c(w, h);
  for (int y = 0; y < count; ++y)
    for (int x = 0; rows[y][x] != '\0'; ++x)
      if (rows[y][x] == '#') c.rect(static_cast<float>(left + x), static_cast<float>(top + y),
                                    static_cast<float>(left + x + 1), static_cast<float>(top + y + 1), col);
  return c;
}

point polar(point c, float r, float angle)
{
  // The radius comes before the angle here, the reverse of the polar in dial_parts; both are
  // floats, so swapped arguments still compile.
  const float a = angle * 0.017453293f;
  return {c.x + r * std::sin(a), c.y - r * std::cos(a)};
}

// Frame k of the pointer strip: its centre on the sheet.
point needle_centre(int k) { return {static_cast<float>(k * needle_w) + 0.5f * needle_w, 0.5f * sheet_h}; }

// The tip is given and the base lies size pixels from it: dir 1 puts the base below, so the head
// points up, and dir -1 makes it point down. A size of 10 gives a base 12 wide.
void arrow_head(canvas& c, point tip, float dir, float size, colour col)
{
  c.polygon({tip, {tip.x - size * 0.6f, tip.y + dir * size}, {tip.x + size * 0.6f, tip.y + dir * size}}, col);
}

void dashed(canvas& c, point a, point b, float width, colour col)
{
  const float len = std::hypot(b.x - a.x, b.y - a.y);
  // Dashes of 4 pixels alternate with gaps of 4, and the last is cut at the end: a length of 26
  // finishes with a dash from 24 to 26. A length of zero skips the loop and with it the divisions
  // by len.
  for (float s = 0.0f; s < len; s += 8.0f) {
    const float e = std::fmin(s + 4.0f, len);
    c.line({a.x + (b.x - a.x) * s / len, a.y + (b.y - a.y) * s / len},
           {a.x + (b.x - a.x) * e / len, a.y + (b.y - a.y) * e / len}, width, col);
  }
}

// The 13 pointer frames for a rose of radius R, from frame `first`.
void pointer_frames(canvas& c, int first, float R)
{
  // The course pointer's shaft is broken between -r0 and r0, and the deviation bar and the TO and
  // FROM heads sit inside that gap. For an R of 100 the gap reaches 40 pixels each way.
  const float r0 = 0.4f * R;
  point p = needle_centre(first + 0);  // course pointer
  // The shaft starts 8 pixels in while the head is 10 long, so the two overlap and leave no seam.
  c.line({p.x, p.y - R + 8}, {p.x, p.y - r0}, 2.0f, magenta);
  arrow_head(c, {p.x, p.y - R}, 1.0f, 10.0f, magenta);
  c.line({p.x - 4, p.y - R + 22}, {p.x + 4, p.y - R + 22}, 1.5f, magenta);
  c.line({p.x, p.y + r0}, {p.x, p.y + R}, 2.0f, magenta);
  p = needle_centre(first + 1);  // deviation bar
  // Ends 4 pixels short of the gap on both sides, so the bar stays apart from the shaft when it is
  // not deflected.
  c.line({p.x, p.y - r0 + 4}, {p.x, p.y + r0 - 4}, 2.5f, magenta);
  p = needle_centre(first + 2);  // deviation scale, turned across the course when drawn
  for (const float d : {-28.0f, -14.0f, 14.0f, 28.0f}) c.ring({p.x, p.y + d}, 1.8f, 3.0f, white);
  p = needle_centre(first + 3);  // TO
  arrow_head(c, {p.x, p.y - r0 + 2}, 1.0f, 8.0f, white);
  p = needle_centre(first + 4);  // FROM
  arrow_head(c, {p.x, p.y + r0 - 2}, -1.0f, 8.0f, white);
  // Bearing pointers: VOR 1 and 2 green, ADF 1 and 2 cyan; the second of
  // each pair has a double shaft.
  for (int k = 0; k < 4; ++k) {
    p = needle_centre(first + 5 + k);
    // k 2, for example, is frame first + 7: cyan, and single because k is even.
    const colour col = k < 2 ? green : cyan;
    const bool twin = k % 2 == 1;
    const float xs[2] = {twin ? -2.5f : 0.0f, twin ? 2.5f : 0.0f};
    for (const float dx : xs) {
      c.line({p.x + dx, p.y - R + 6}, {p.x + dx, p.y - R + 34}, 1.5f, col);
      c.line({p.x + dx, p.y + R - 30}, {p.x + dx, p.y + R - 4}, 1.5f, col);
    }
    arrow_head(c, {p.x, p.y - R + 2}, 1.0f, 8.0f, col);
    // These two strokes form a small chevron on the tail, pointing towards the centre.
    c.line({p.x - 4, p.y + R - 12}, {p.x, p.y + R - 18}, 1.2f, col);
    c.line({p.x + 4, p.y + R - 12}, {p.x, p.y + R - 18}, 1.2f, col);
  }
  p = needle_centre(first + 9);  // heading bug outside the rose
  // The base lies on the rose's edge and the body stands 7 pixels outside it, with a notch down to
  // 2 pixels. Its half width of 6 stays inside the 14 pixel frame.
  c.polygon({{p.x - 6, p.y - R - 7}, {p.x - 2, p.y - R - 7}, {p.x, p.y - R - 2}, {p.x + 2, p.y - R - 7},
             {p.x + 6, p.y - R - 7}, {p.x + 6, p.y - R}, {p.x - 6, p.y - R}},
            magenta);
  p = needle_centre(first + 10);  // the line from the aircraft to the bug
  // The first 18 pixels from the centre stay empty, clear of the aircraft outline, which reaches 9
  // above its own centre.
  dashed(c, {p.x, p.y - 18}, {p.x, p.y - R + 2}, 1.0f, rgb(0xff50ff, 0.7f));
  p = needle_centre(first + 11);  // heading pointer of the track-up maps
  c.polygon({{p.x, p.y - R + 1}, {p.x - 5, p.y - R - 8}, {p.x + 5, p.y - R - 8}}, white);
  p = needle_centre(first + 12);  // track line of the heading-up maps
  dashed(c, {p.x, p.y - 16}, {p.x, p.y - R + 2}, 1.2f, white);
  c.line({p.x - 4, p.y - R + 16}, {p.x + 4, p.y - R + 16}, 1.2f, white);
}

// Icon cell (c, r): its centre on the sheet, r counted from the cell grid's bottom.
point icon_centre(int col, int row)
{
  // Row 0 is centred at y 136 and row 8 at y 8, so the nine rows fill the upper 144 pixels. Column
  // 3 is centred at x 448 and ends at 456, where the first letter column begins.
  return {392.0f + 16.0f * static_cast<float>(col) + 8.0f, static_cast<float>(sheet_h) - 152.0f - 16.0f * row};
}

void trend(canvas& c, point p, int climb, colour col)
{
  // climb 0 draws an upward arrow, 1 a downward one and 2 none, the value for level traffic.
  if (climb == 2) return;
  const float d = climb == 0 ? -1.0f : 1.0f;  // picture y runs down
  c.line({p.x + 6, p.y - 3 * d}, {p.x + 6, p.y + 3 * d}, 1.2f, col);
  // For climb 0, d is -1: the tip lies 6 above the centre and the head gets direction 1, so it
  // points up.
  arrow_head(c, {p.x + 6, p.y + 6 * d}, -d, 4.0f, col);
}

void icons(canvas& c)
{
  point p = icon_centre(1, 8);  // airport
  c.ring(p, 4.0f, 5.5f, cyan);
  p = icon_centre(0, 5);  // NDB: dotted ring round a dot
  for (int k = 0; k < 10; ++k) c.disc(polar(p, 5.5f, 36.0f * static_cast<float>(k)), 0.9f, ndb_colour);
  c.disc(p, 2.0f, ndb_colour);
  p = icon_centre(1, 6);  // VOR: hexagon with its centre dot
  std::vector<point> hex;
  // Starting at 30 degrees puts corners at 90 and 270, so the hexagon has flat edges at top and
  // bottom.
  for (int k = 0; k < 6; ++k) hex.push_back(polar(p, 5.5f, 30.0f + 60.0f * static_cast<float>(k)));
  // The remainder joins the last corner back to the first; the other outlines close in the same
  // way.
  for (int k = 0; k < 6; ++k) c.line(hex[static_cast<std::size_t>(k)], hex[static_cast<std::size_t>((k + 1) % 6)], 1.3f, green);
  c.disc(p, 1.3f, green);
  p = icon_centre(3, 5);  // fix: a triangle
  const point t[3] = {{p.x, p.y - 5.5f}, {p.x + 5, p.y + 4}, {p.x - 5, p.y + 4}};
  for (int k = 0; k < 3; ++k) c.line(t[k], t[(k + 1) % 3], 1.3f, cyan);
  p = icon_centre(0, 7);  // ship
  c.polygon({{p.x, p.y - 6}, {p.x + 3, p.y - 2}, {p.x + 3, p.y + 6}, {p.x - 3, p.y + 6}, {p.x - 3, p.y - 2}}, white);
  // Traffic: other traffic an open white diamond, proximate traffic a
  // filled amber disc, traffic alerts a filled red square; climb and
  // descent arrows beside.
  for (int climb = 0; climb < 3; ++climb) {
    // The column carries the climb state and the row the kind of traffic. The shapes sit one pixel
    // left of the cell's centre to make room for the arrow 6 pixels to its right.
    p = icon_centre(climb, 2);
    const point d[4] = {{p.x - 1, p.y - 5}, {p.x + 3, p.y}, {p.x - 1, p.y + 5}, {p.x - 5, p.y}};
    for (int k = 0; k < 4; ++k) c.line(d[k], d[(k + 1) % 4], 1.3f, white);
    trend(c, p, climb, white);
    p = icon_centre(climb, 3);
    c.disc({p.x - 1, p.y}, 4.0f, amber);
    trend(c, p, climb, amber);
    p = icon_centre(climb, 4);
    c.rect(p.x - 5, p.y - 4, p.x + 3, p.y + 4, red);
    trend(c, p, climb, red);
  }
  // Targets point along their heading; the chosen one is red.
  for (int k = 0; k < 2; ++k) {
    p = icon_centre(k, 1);
    const colour col = k == 0 ? white : red;
    const point d[4] = {{p.x, p.y - 4}, {p.x + 4, p.y + 1}, {p.x, p.y + 5}, {p.x - 4, p.y + 1}};
    for (int j = 0; j < 4; ++j) c.line(d[j], d[(j + 1) % 4], 1.3f, col);
    // The heading line runs from the diamond's top corner to the upper edge of the cell, 8 above
    // its centre.
    c.line({p.x, p.y - 4}, {p.x, p.y - 8}, 1.3f, col);
  }
  p = icon_centre(2, 1);  // missile
  c.line({p.x, p.y - 5}, {p.x, p.y + 5}, 1.5f, red);
  c.line({p.x - 3, p.y + 4}, {p.x + 3, p.y + 4}, 1.2f, red);
}

void label_font(canvas& c)
{
  // One column per colour, in the order of cols. A turned letter is 6 wide, so the second column
  // ends where the third begins at 492.
  static constexpr int column_u[3] = {456, 486, 492};
  const colour cols[3] = {white, amber, red};
  for (int k = 0; glyph_order[k] != '\0'; ++k) {
    const glyph5* g = find_glyph(glyph_order[k]);
    // Each 3 by 5 letter sits in a 4 by 6 cell with a blank column on its right and a blank row on
    // top. After turning, the cell takes 4 sheet rows, which is why the row step is 4.
    for (int col = 0; col < 3; ++col)
      paste_turned(c, bitmap(g->rows, 5, 4, 6, 0, 1, cols[col]), column_u[col], 4 * (k + 1));
  }
}

void heading_digits(canvas& c)
{
  // The same ten digits are laid three times, at x 458, 470 and 482. Each cell is 6 by 12 before
  // turning, so digits step 6 rows and sets 12 columns; digit 9 takes rows 280 to 285, just inside
  // the sheet's 288.
  for (int p = 0; p < 3; ++p)
    for (int d = 0; d < 10; ++d)
      paste_turned(c, bitmap(big_digits[d], 9, 6, 12, 0, 2, white), 458 + 12 * p, 226 + 6 * d);
}

canvas symbol_sheet()
{
  canvas c(sheet_w, sheet_h);
  pointer_frames(c, 0, expanded_r);
  // The first set uses frames 0 to 12 and this one 14 to 26, so frames 13 and 27 stay blank. Both
  // sets keep the same order and differ only in the radius.
  pointer_frames(c, 14, static_cast<float>(efis_centred_rose));
  icons(c);
  label_font(c);
  heading_digits(c);
  return c;
}

void aircraft(canvas& c, point p)
{
  const point a[3] = {{p.x, p.y - 9}, {p.x + 6, p.y + 7}, {p.x - 6, p.y + 7}};
  for (int k = 0; k < 3; ++k) c.line(a[k], a[(k + 1) % 3], 1.8f, white);
}

// Slot 0: the expanded and centred surrounds with the aircraft, and the
// plan view's north-up ring.
canvas surrounds(const font& f)
{
  const float s = static_cast<float>(efis_screen);
  canvas c(3 * efis_screen, efis_screen);
  // The three frames are each one screen wide, with centres at 0.5, 1.5 and 2.5 screens. Since y
  // runs down, a positive offset raises this aircraft above the middle.
  aircraft(c, {0.5f * s, 0.5f * s - efis_expanded_centre_y});
  aircraft(c, {1.5f * s, 0.5f * s});
  const point plan{2.5f * s, 0.5f * s};
  // Stepping by 2 gives 36 dashes of 5 degrees with equal gaps: 0 to 5, 10 to 15 and so on.
  for (int k = 0; k < 72; k += 2)
    c.arc(plan, 59.0f, 60.5f, 5.0f * static_cast<float>(k), 5.0f * static_cast<float>(k) + 5.0f, white);
  const char* names[4] = {"N", "E", "S", "W"};
  for (int k = 0; k < 4; ++k) c.text(f, names[k], polar(plan, 70.0f, 90.0f * static_cast<float>(k)), 8.0f, white);
  // The tip is at 62 and the base at 55, so the head straddles the ring drawn from 59 to 60.5.
  arrow_head(c, {plan.x, plan.y - 62}, 1.0f, 7.0f, white);
  return c;
}

// Slot 1: the compass rose of the expanded layout (range at its radius,
// half the range dashed) and of the centred layout.
canvas roses(const font& f)
{
  const float s = static_cast<float>(efis_rose);
  canvas c(2 * efis_rose, efis_rose);
  for (int frame = 0; frame < 2; ++frame) {
    const point ctr{(static_cast<float>(frame) + 0.5f) * s, 0.5f * s};
    // expanded_r is exactly half a frame, so one pixel is held back to keep the ring and its soft
    // edge off the neighbouring frame.
    const float R = frame == 0 ? expanded_r - 1.0f : static_cast<float>(efis_centred_rose);
    c.ring(ctr, R - 1.2f, R, white);
    for (int k = 0; k < 72; ++k) {
      const float a = 5.0f * static_cast<float>(k);
      // Marks stand every 5 degrees, with the longer ones at even k, every 10 degrees.
      c.tick(ctr, a, R - (k % 2 == 0 ? 8.0f : 4.0f), R, 1.2f, white);
      // Every 30 degrees is labelled in tens of degrees: k 18 is 90 degrees and reads 9. North
      // reads 0.
      if (k % 6 == 0)
        c.text(f, std::to_string(k / 2), polar(ctr, R - 15.0f, a), 7.0f, white);
    }
    // Taken from the full expanded_r, not from the R shortened by a pixel, so the dashes lie at
    // half the true range radius.
    const float half = 0.5f * (frame == 0 ? expanded_r : static_cast<float>(efis_centred_rose));
    for (int k = 0; k < 72; k += 2)
      c.arc(ctr, half - 0.6f, half + 0.6f, 5.0f * static_cast<float>(k), 5.0f * static_cast<float>(k) + 4.0f, white);
  }
  return c;
}

// Slot 3: the heading box with its lubber line and the mode legends;
// frames: track-up expanded, heading-up expanded, track-up centred,
// heading-up centred.
canvas bezels(const font& f)
{
  canvas c(4 * efis_bezel_w, efis_bezel_h);
  for (int frame = 0; frame < 4; ++frame) {
    // Middle of this frame; the box, pointer and legends are placed relative to it.
    const float x = (static_cast<float>(frame) + 0.5f) * efis_bezel_w;
    const bool centred = frame >= 2;
    // Digits run from Y - 14 to Y - 2 above the map centre.
    const float Y = centred ? 0.5f * efis_screen + 4.0f : 0.5f * efis_bezel_h;
    // Converts heights above the map centre to picture rows, leaving one pixel around the digits.
    // In the expanded frames Y is half the frame height, so top is 1 and bottom is 15.
    const float top = 0.5f * efis_bezel_h - (Y - 1.0f), bottom = 0.5f * efis_bezel_h - (Y - 15.0f);
    const float xs[4][2] = {{x - 12, top}, {x + 12, top}, {x + 12, bottom}, {x - 12, bottom}};
    for (int k = 0; k < 4; ++k)
      c.line({xs[k][0], xs[k][1]}, {xs[(k + 1) % 4][0], xs[(k + 1) % 4][1]}, 1.2f, white);
    // The lubber pointer hangs from the bottom of the box with its tip 6 pixels lower.
    c.polygon({{x - 4, bottom}, {x + 4, bottom}, {x, bottom + 6}}, white);
    const bool track = frame == 0 || frame == 2;
    c.text(f, track ? "TRK" : "HDG", {x - 28, 0.5f * (top + bottom)}, 6.0f, green);
    c.text(f, "MAG", {x + 28, 0.5f * (top + bottom)}, 6.0f, green);
  }
  return c;
}

canvas map_screen(const instrument_image& e)
{
  canvas c(e.width, e.height);
  c.rounded_rect(0, 0, static_cast<float>(e.width), static_cast<float>(e.height), 8, rgb(0x2a2c30));
  // The margin comes from the width alone and is used on all four sides, so the opening is a
  // square of efis_screen only when the entry itself is square.
  const float m = 0.5f * static_cast<float>(e.width - efis_screen);
  c.rect(m, m, static_cast<float>(e.width) - m, static_cast<float>(e.height) - m, rgb(0x05070a));
  return c;
}

canvas strip_plate(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  c.rounded_rect(0, 0, static_cast<float>(e.width), static_cast<float>(e.height), 4, rgb(0x2a2c30));
  const char* names[6] = {"WXR", "TFC", "ARPT", "WPT", "VOR", "NDB"};
  // The offsets run from -50 to 50 in steps of 20, which centres the six names on the plate.
  for (int k = 0; k < 6; ++k)
    c.text(f, names[k], {0.5f * static_cast<float>(e.width) - 50.0f + 20.0f * static_cast<float>(k), 6.0f}, 4.5f,
           rgb(0xd0d4d8));
  return c;
}

// Two frames of a layer key: off, and on with its bar lit.
canvas strip_keys()
{
  canvas c(28, 14);
  for (int k = 0; k < 2; ++k) {
    const float x = 14.0f * static_cast<float>(k);
    // The half pixel inset keeps the two keys from touching where their frames meet.
    c.rounded_rect(x + 0.5f, 0.5f, x + 13.5f, 13.5f, 2, rgb(0x50545a));
    c.rect(x + 3, 9, x + 11, 11, k == 0 ? rgb(0x303234) : green);
  }
  return c;
}

}  // namespace

// Every path returns a picture, so the optional is never empty. For the button strip, each layer
// other than the background gives the key frames.
std::optional<canvas> efis_map_layer(const instrument_image& e, int layer, const font& f)
{
  if (e.kind == art_kind::efis_layer_buttons) {
    if (layer == -1) return strip_plate(e, f);
    return strip_keys();
  }
  // Numbers other than -1 to 2 all fall to the bezels.
  switch (layer) {
    case -1: return map_screen(e);
    case 0: return surrounds(f);
    case 1: return roses(f);
    case 2: return symbol_sheet();
    default: return bezels(f);
  }
}

}  // namespace panel_art
