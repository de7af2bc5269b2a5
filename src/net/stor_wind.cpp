/*
 * Draws the store window and the product rows inside it, handling clicks in the same pass. Each
 * call first polls the background catalog download and shows just its progress until that reaches
 * 100 percent; then it installs the result and draws the chosen tab. The list tabs filter the
 * catalog by ownership, sort indices into it, and let each product draw its own row, from which a
 * purchase goes back to the store. The chosen tab, sort order, agreement and scroll position are
 * file-level variables, so they last between calls.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "net/stor.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "tex/tman.h"
#include "ui/btn_frame.h"
#include "ui/btn_push.h"
#include "ui/btn_slider.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/number_text.h"
#include "utl/translate.h"

#include <GL/gl.h>

namespace {

constexpr int text_col = 52;
constexpr int star_col = 61;
constexpr int tex_slot_star = 1026;
// The 138-high frame drawn by show_product plus a gap of 10.
constexpr int row_height = 148;
constexpr float no_wrap = 9999.0f;

// The plane, scenery and other tabs must stay consecutive and in this order, because the list
// takes the add-on kind from tab - tab_planes.
enum store_tab { tab_explain, tab_upload, tab_planes, tab_scenery, tab_other, tab_rate };

int tab = tab_planes;
int agreed = 0;
int sort_by = 0;
int ci = 0;

std::string tr(const std::string& s) { return UTL_translate_string(s); }
void text(float x, float y, const std::string& s, float wrap, just_t just)
{
  OGL_string(text_col, x, y, s, wrap, charset_prop, just);
}

// The fourth root with the price's sign; rating over it ranks the best-value add-ons first.
float value_of(const product_class& p)
{
  // A price of 16 has the root 2, so a rating of 4 gives 2; at 81 the root is 3 and the same
  // rating gives 1.33. A price of 0 divides by zero: a positive rating becomes infinity and sorts
  // first, and a rating of 0 becomes NaN, which compares false with everything.
  const float r = p.price == 0.0f ? 0.0f : std::copysign(std::pow(std::fabs(p.price), 0.25f), p.price);
  return p.rating / r;
}

// True only when a must stand ahead of b. Equal keys give false both ways, which the swapping sort
// relies on to come to an end.
bool before(const product_class& a, const product_class& b, int by)
{
  switch (by) {
    case 0: return a.rating > b.rating;
    case 1: return value_of(a) > value_of(b);
    case 2: return a.date_rank < b.date_rank;
    default: return false;
  }
}

void terms(float W, float H)
{
  const float x = W - 185.0f;
  BTN_is_int(x, H - 90.0f, &sort_by, 0, tr("|-sort by rating (highest first)"));
  BTN_is_int(x, H - 110.0f, &sort_by, 1,
             tr("|-sort by value (best first) { The VALUE of the purchase is higher with higher rating and lower price. "
                "The value is lower with lower rating and higher price. This sorts Add-Ons with the best, "
                "most-affordable Add-Ons first."));
  BTN_is_int(x, H - 130.0f, &sort_by, 2, tr("|-sort by date (newest first)"));
  const char* const lines[] = {
      "These are add-ons that are made by authors that are NOT associated with Tessaly.",
      "Tessaly makes no warranties as to the value of these add-ons.",
      "Tessaly DOES, however, make effort to be sure that all of the ratings presented here are actual averages of ratings entered by users.",
      "Tessaly also tests each add-on before it is made available for purchase here.",
      "You agree to not hold Tessaly liable in any way for any purchases you make here."};
  for (int k = 0; k < 5; ++k) text(W / 2.0f - 100.0f, H - 80.0f - 10.0f * static_cast<float>(k), lines[k], W - 200.0f, just_center);
  // stor_wind reads agreed after this call, so the list appears in the same draw as the press.
  // Nothing here clears it again.
  if (BTN_action(W / 2.0f - 100.0f, H - 135.0f, 200.0f, agreed, 0, "I agree!", "")) agreed = 1;
}

// A row of `count` stars (a fractional count shows a part star); without
// the star picture the row is a plain bar of the same size.
void stars(float x, float y, float count, float alpha)
{
  if (count <= 0.0f) return;
  if (tman.tex_exists(tex_slot_star)) {
    // Each star is 32 wide, so a count of 3.5 makes a strip of 112 with the picture repeated 3.5
    // times.
    OGL_2dquad_d(tex_slot_star, star_col, alpha, x, y, 0.0f, 0.0f, count * 32.0f, 32.0f, count, 1.0f, 1);
    return;
  }
  OGL_setstate(1, 0, 1, 1, 1, 1);
  OGL_setcolor(star_col, alpha);
  glBegin(GL_QUADS);
  glVertex2f(x, y);
  glVertex2f(x + count * 32.0f, y);
  glVertex2f(x + count * 32.0f, y + 32.0f);
  glVertex2f(x, y + 32.0f);
  glEnd();
}

}  // namespace

// Draws an n by n picture as one GL point per pixel, so a 128 edge costs 16384 points per call.
// rgb must hold 3 * n * n bytes, rows one after another; row 0 lands at y and later rows at higher
// y.
void plot_texture(const unsigned char* rgb, float x, float y, int n)
{
  if (n < 1) return;
  OGL_setstate(1, 0, 1, 0, 1, 1);
  glBegin(GL_POINTS);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const unsigned char* c = rgb + 3 * (j * n + i);
      glColor3ub(c[0], c[1], c[2]);
      glVertex2f(x + static_cast<float>(i), y + static_cast<float>(j));
    }
  glEnd();
}

void product_class::show_product(float y, int rate_mode)
{
  const float W = wins.box_dx;
  BTN_frame2(16, 10.0f, y, W - 50.0f, 138.0f, "", 1.0f);
  // 133 is a 128-pixel shot plus a gap of 5; the position after three shots, 15 + 399 = 414, is
  // where the logo goes.
  for (int k = 0; k < product_shots; ++k) plot_texture(shot_rgb[k], 15.0f + 133.0f * static_cast<float>(k), y + 5.0f, product_shot_edge);
  plot_texture(logo_rgb, 414.0f, y + 69.0f, product_logo_edge);
  if (!rate_mode) {
    std::string dollars;
    flt_to_str(price, dollars, 4, 2, sf_plain);
    if (BTN_action(765.0f, y + 120.0f, 100.0f, 0, 0, "Buy for $" + dollars, "")) {
      // Entries are matched by address, not by content, so this finds the very object being drawn
      // and turns it into its catalog index. A product held outside the catalog has no index and
      // is bought directly.
      const auto at = std::find_if(stor.catalog.begin(), stor.catalog.end(),
                                   [this](const product_class& p) { return &p == this; });
      if (at != stor.catalog.end()) stor.buy_catalog_entry(static_cast<int>(at - stor.catalog.begin()));
      else buy_product();
    }
  } else {
    text(710.0f, y + 125.0f, "DRAG ACROSS THE STARS AT RIGHT TO RATE! MORE STARS ARE BETTER!", 200.0f, just_center);
  }
  // Five faint stars form the backdrop and the rating is drawn over them more strongly: 3.5 covers
  // 112 of the 160.
  stars(820.0f, y + 105.0f, 5.0f, 0.2f);
  stars(820.0f, y + 105.0f, rating, 0.6f);
  text(482.0f, y + 125.0f, company_name, no_wrap, just_left);
  text(482.0f, y + 115.0f, product_name, no_wrap, just_left);
  if (!rate_mode) {
    text(482.0f, y + 90.0f, product_des1, W - 530.0f, just_left);
    text(415.0f, y + 50.0f, product_des2, W - 460.0f, just_left);
  }
}

void stor_class::stor_wind()
{
  const float W = wins.box_dx, H = wins.box_dy;
  const int percent = stor_wind_background();
  if (percent < 100) {
    BTN_fillwin(1, 24);
    BTN_subwin(0.0f, 16, -1.0f, -1.0f, -1.0f, -1.0f, "", nullptr, nullptr);
    text(W / 2.0f, H - 50.0f, "Downloading store catalog now...", no_wrap, just_center);
    text(W / 2.0f, H - 60.0f, tr("...") + std::to_string(percent) + tr(" % done!"), no_wrap, just_center);
    return;
  }
  stor_install_background();
  BTN_fillwin(1, 1);
  struct tab_row {
    int value, slot;
    const char* label;
  } tabs[] = {{tab_explain, 0, "Explain"}, {tab_upload, 1, "Upload"},       {tab_planes, 3, "Buy Planes"},
              {tab_scenery, 4, "Buy Scenery"}, {tab_other, 5, "Buy Other"}, {tab_rate, 7, "Rate Add-Ons"}};
  for (const tab_row& t : tabs) BTN_tab(t.slot, 0, &tab, t.value, tr(t.label));
  if (tab == tab_explain) return stor_wind_explain();
  if (tab == tab_upload) return stor_wind_upload();

  BTN_subwin(34.0f, 16, -1.0f, H - 150.0f, -1.0f, -1.0f, "", nullptr, nullptr);
  bool shown = true;
  // The rating tab keeps this date order; the buying tabs replace it with the user's choice.
  int by = 2;
  if (tab != tab_rate) {
    terms(W, H);
    shown = agreed != 0;
    by = sort_by;
  } else {
    const char* const lines[] = {"Drag your mouse across the stars for each item you bought to rate it.",
                                 "We will use this data to set the average rating for each add-on.",
                                 "The better the add-on, the more stars you should give it."};
    for (int k = 0; k < 3; ++k) text(W / 2.0f, H - 80.0f - 10.0f * static_cast<float>(k), lines[k], W - 200.0f, just_center);
  }

  // Holds catalog indices rather than copies, so the rows drawn later are the real entries. The
  // rating tab takes owned products, the buying tabs those not owned.
  std::vector<int> list;
  for (int i = 0; i < static_cast<int>(catalog.size()); ++i)
    if (is_owned(catalog[static_cast<size_t>(i)].prod_num) == (tab == tab_rate)) list.push_back(i);
  // Passes of adjacent swaps on a strict comparison: equal keys keep
  // catalog order, and values that never compare (a free, unrated add-on)
  // cannot upset the sort.
  for (bool swapped = list.size() > 1; swapped;) {
    swapped = false;
    for (size_t k = 0; k + 1 < list.size(); ++k)
      if (before(catalog[static_cast<size_t>(list[k + 1])], catalog[static_cast<size_t>(list[k])], by)) {
        std::swap(list[k], list[k + 1]);
        swapped = true;
      }
  }

  BTN_vert_slider(0, W - 20.0f, 25.0f, 25.0f + H - 180.0f, 0, 1000, &ci);
  if (!shown) return;
  const int N = static_cast<int>(catalog.size());
  // Turns the slider's 0 to 1000 into a row offset: with 20 catalog entries, ci = 250 gives s = 5,
  // and the row with i = 5 lands at the top position, H - 298.
  const int s = std::clamp(ci * N / 1000, 0, N);
  const int kind = tab - tab_planes;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    product_class& p = catalog[static_cast<size_t>(list[static_cast<size_t>(i)])];
    if (tab != tab_rate && p.addon_kind != kind) continue;
    p.show_product(H - 298.0f - static_cast<float>(row_height * (i - s)), tab == tab_rate);
  }
}
