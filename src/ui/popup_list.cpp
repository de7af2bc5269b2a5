/*
 * Rebuilds the pop-up slot of the menu model from scratch on each call, placing the rows so that
 * entry *current lies at the widget's height. Changing *current therefore moves the whole list,
 * which is how it slides into the window over several frames.
 */
#include "ui/popup_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/mbar.h"
#include "ui/wins.h"

namespace {
constexpr float item_h = 12.0f;
constexpr float item_drop = 3.0f;
constexpr int start_bound = 384;

int16_t units(float v) { return static_cast<int16_t>(v); }
}  // namespace

void BTN_check_popup(float cx, float y, float width, int last, const std::string* texts, int* current)
{
  if (static_cast<int>(mbar.menus.size()) < mbar_slot_count || last < 0) return;
  mbar.open_menu = mbar_popup_slot;
  mbar_class::menu_struct& p = mbar.menus[mbar_popup_slot];
  p.parent = -1;
  p.left = units(std::round(cx - width * 0.5f) - 2.0f);
  p.right = units(std::round(cx + width * 0.5f) + 4.0f);
  // With y 100, last 4 and *current 1, bottom is 100 - 3 * 12 = 64 and top 64 + 5 * 12 = 124.
  p.bottom = units(std::trunc(y - static_cast<float>(last - *current) * item_h));
  p.top = units(p.bottom + item_h * static_cast<float>(last + 1));
  // Fresh items leave nothing behind from a longer list shown earlier.
  p.items.assign(static_cast<std::size_t>(last + 1), mbar_class::item_struct{});
  int lo = start_bound, hi = start_bound;
  for (int i = 0; i <= last; ++i) {
    mbar_class::item_struct& it = p.items[static_cast<std::size_t>(i)];
    // Entry 0 is topmost; one more in *current lifts each row by 12.
    const float base = y - static_cast<float>(i - *current) * item_h;
    it.left = p.left;
    it.right = p.right;
    it.bottom = units(std::round(base - item_drop));
    it.top = units(std::round(base + item_h - item_drop));
    it.text = texts[i];
    lo = std::min<int>(lo, it.bottom);
    hi = std::max<int>(hi, it.top);
  }
  // Slide one entry per frame until the list fits, never past either end:
  // a list that cannot fit stays where its end entry puts it.
  if (lo < 0 && *current < last)
    ++*current;
  else if (static_cast<float>(hi) > wins.box_dy && *current > 0)
    --*current;
}
