// The projector warp window (floating window 6): each field sits near the
// corner or edge of the picture that it moves.
#include <string>

#include "render/reno.h"
#include "ui/btn_number.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "windows/fwin.h"

namespace {

constexpr int panel_style = 16;
constexpr int digits = 3;

constexpr const char* gradient_help =
    " { This fades the image to black near the edge of the screen. This is useful to blend images from multiple "
    "projectors onto one big surface.";

// A to H pick the texts below; none marks a field drawn without a label, as where one label serves
// a pair of offsets.
enum label_t { none, A, B, C, D, E, F, G, H };

std::string label_text(label_t l)
{
  // The value none falls to the default and gives an empty string, which proj_win passes on
  // untranslated. G and H go to translation with the help text already attached.
  switch (l) {
    case A: return "|corner offsets";
    case B: return "corner offsets|";
    case C: return "|bow";
    case D: return "bow|";
    case E: return "|distort";
    case F: return "distort|";
    case G: return std::string("|gradient width") + gradient_help;
    case H: return std::string("gradient width|") + gradient_help;
    default: return "";
  }
}

}  // namespace

// Builds the table of fields again on each call, so their positions follow the window's current
// size, then draws them all in one loop.
void fwin_class::proj_win()
{
  const float W = wins.box_dx, Hh = wins.box_dy;
  BTN_subwin(0.0f, panel_style, -1.0f, -1.0f, -1.0f, -1.0f, "", nullptr, nullptr);
  // x, y of each field: a fixed part plus shares of the window's size.
  const struct {
    // Names a member, not an object; the loop joins it to reno to get the address that BTN_flt is
    // given.
    float reno_class::*value;
    float x, w_share, y, h_share;
    label_t label;
    // 0 for the four gradient widths, 1 for the offsets, bows and distortions.
    int is_signed;
  } fields[] = {
      {&reno_class::tl_dx, 30, 0, -65, 1, none, 1},
      {&reno_class::tl_dy, 90, 0, -65, 1, A, 1},
      {&reno_class::tr_dx, -120, 1, -65, 1, B, 1},
      {&reno_class::tr_dy, -60, 1, -65, 1, none, 1},
      {&reno_class::bl_dx, 30, 0, 40, 0, none, 1},
      {&reno_class::bl_dy, 90, 0, 40, 0, A, 1},
      {&reno_class::br_dx, -120, 1, 40, 0, B, 1},
      {&reno_class::br_dy, -60, 1, 40, 0, none, 1},
      {&reno_class::bow_lft, 30, 0, 0, 0.5f, C, 1},
      {&reno_class::bow_rgt, -60, 1, 0, 0.5f, D, 1},
      {&reno_class::bow_bot, 0, 0.5f, 40, 0, D, 1},
      {&reno_class::bow_top, 0, 0.5f, -65, 1, D, 1},
      {&reno_class::dis_lft, 110, 0, 0, 0.5f, E, 1},
      {&reno_class::dis_rgt, -140, 1, 0, 0.5f, F, 1},
      {&reno_class::dis_bot, 0, 0.5f, 90, 0, F, 1},
      {&reno_class::dis_top, 0, 0.5f, -115, 1, F, 1},
      {&reno_class::gradient_width_tl, 160, 0, -115, 1, G, 0},
      {&reno_class::gradient_width_tr, -190, 1, -115, 1, H, 0},
      {&reno_class::gradient_width_bl, 160, 0, 90, 0, G, 0},
      {&reno_class::gradient_width_br, -190, 1, 90, 0, H, 0},
  };
  for (const auto& f : fields) {
    const std::string text = label_text(f.label);
    // In a window 1000 wide, tr_dx lands at -120 + 1000 = 880 and bow_bot at 0 + 500 = 500.
    BTN_flt(f.x + W * f.w_share, f.y + Hh * f.h_share, &(reno.*f.value), digits, 0, f.is_signed,
            text.empty() ? text : UTL_translate_string(text));
  }
}
