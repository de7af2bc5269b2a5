#include "ui/btn_boxes.h"

#include "ui/btn_element.h"
#include "ui/btn_mouse.h"
#include "ui/wins.h"

namespace {
constexpr float box_half = 9.0f;
constexpr float box_inset_x = 16.0f;
constexpr float box_below_top = 10.0f;
constexpr float box_u = 129.0f;        // centre texel across
constexpr float box_v_plain = 187.0f;  // centre texel down
constexpr float box_v_lit = 206.0f;

// Draws one box centred on (x, y); whether the button went down inside it.
bool close_box(float x, float y, int lit)
{
  BTN_util_element(x, y, box_u, lit ? box_v_lit : box_v_plain, box_half, box_half, col_element);
  return BTN_hit_box(x - box_half, y - box_half, x + box_half, y + box_half).clicked;
}
}  // namespace

int BTN_zap_boxes(int lit)
{
  const float y = wins.box_dy - box_below_top;
  if (close_box(box_inset_x, y, lit)) return 1;
  return close_box(wins.box_dx - box_inset_x, y, lit) ? 1 : 0;
}
