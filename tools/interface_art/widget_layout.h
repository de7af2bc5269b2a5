#pragma once
// Where the widget toolkit finds its frames and elements on the sheet
// (texel rectangles, v upwards; see sheet_geometry.h). Nine-part frames are
// S by S squares whose edge rows and columns are stretched, three-part bars
// repeat their middle columns, so their art must be uniform along those.
#include <cstdint>

#include "sheet_geometry.h"

namespace interface_sheet {

enum class widget_look : std::uint8_t {
  frame_window,     // window frame with a title band
  frame_groove,     // sub-box: a grooved outline around the inset fill
  frame_help,       // help box: window fill with a highlight outline
  frame_dialog,     // dialog panel: raised lighter panel
  frame_well,       // list background: sunken dark well
  frame_menu,       // pull-down menu panel
  bar_strip,        // full-width strip behind the menu bar or a tab row
  bar_button,
  bar_button_down,
  bar_track,        // sunken groove over the full height
  bar_slider_track, // thin sunken groove across the middle
  bar_fill,
  bar_slider_fill,  // thin band that sits in the slider groove
  bar_field,
  bar_dropdown,     // raised box with a down arrow in its right cap
  track_vertical,
  close_box,
  close_box_lit,
  zoom_out_button,  // the map's zoom buttons: a minus, a plus
  zoom_in_button,
  tab,
  tab_selected,
  needle,
  needle_lit,
  dial_face,
  check_box,
  check_box_ticked,
  radio,
  radio_set,
  scroll_up,
  scroll_thumb,
  scroll_down,
  slider_knob,
  digit_up,
  digit_down,
  submenu_mark,
  browse_button,
  icon_folder,
  icon_aircraft,
  icon_airfoil,
  icon_weapon,
  icon_object,
  icon_situation,
  icon_replay,
  icon_flight_plan,
};

using widget_item = sheet_item<widget_look>;

inline constexpr widget_item widget_items[] = {
    // Nine-part frames, by style.
    {"frame 14 window with close boxes", {1, 358, 100, 100}, widget_look::frame_window},
    {"frame 15 window", {102, 358, 100, 100}, widget_look::frame_window},
    {"frame 16 sub-box", {203, 358, 100, 100}, widget_look::frame_groove},
    {"frame 17 help box", {304, 358, 100, 100}, widget_look::frame_help},
    {"frame 18 dialog panel", {405, 358, 100, 100}, widget_look::frame_dialog},
    {"frame 19 list background", {1, 289, 68, 68}, widget_look::frame_well},
    {"frame 20 pull-down menu", {70, 315, 42, 42}, widget_look::frame_menu},
    {"frame 21", {113, 315, 42, 42}, widget_look::frame_groove},
    {"frame 22", {440, 12, 44, 44}, widget_look::frame_groove},
    // Three-part bars, by style. Styles 0 and 1 are sampled 26 rows high from
    // row 487; only 25 of those rows exist, the last lies past the top edge.
    {"bar 0 menu bar strip", {1, 487, 100, 25}, widget_look::bar_strip},
    {"bar 1 tab strip", {102, 487, 100, 25}, widget_look::bar_strip},
    {"bar 2 push button", {304, 486, 52, 26}, widget_look::bar_button},
    {"bar 3 push button pressed", {304, 459, 52, 26}, widget_look::bar_button_down},
    {"bar 4 progress track", {112, 161, 28, 16}, widget_look::bar_track},
    {"bar 5 progress fill", {83, 161, 28, 16}, widget_look::bar_fill},
    {"bar 7 slider track", {240, 242, 65, 24}, widget_look::bar_slider_track},
    {"bar 8 slider fill", {289, 219, 16, 16}, widget_look::bar_slider_fill},
    {"bar 9 text field", {262, 133, 51, 26}, widget_look::bar_field},
    {"bar 10 drop-down box", {357, 488, 68, 24}, widget_look::bar_dropdown},
    {"scroll track", {102, 248, 20, 40}, widget_look::track_vertical},
    // Single elements.
    {"close box", {120, 178, 18, 18}, widget_look::close_box},
    {"close box lit", {120, 197, 18, 18}, widget_look::close_box_lit},
    {"tab", {204, 459, 98, 26}, widget_look::tab},
    {"tab selected", {204, 486, 98, 26}, widget_look::tab_selected},
    {"heading needle", {156, 315, 10, 42}, widget_look::needle},
    {"heading needle lit", {156, 272, 10, 42}, widget_look::needle_lit},
    {"heading dial face", {178, 160, 56, 58}, widget_look::dial_face},
    {"check box", {139, 178, 18, 18}, widget_look::check_box},
    {"check box ticked", {139, 197, 18, 18}, widget_look::check_box_ticked},
    {"radio button", {83, 123, 18, 18}, widget_look::radio},
    {"radio button set", {83, 142, 18, 18}, widget_look::radio_set},
    {"scroll up arrow", {83, 266, 18, 22}, widget_look::scroll_up},
    {"scroll thumb", {83, 240, 18, 24}, widget_look::scroll_thumb},
    {"scroll down arrow", {83, 216, 18, 22}, widget_look::scroll_down},
    {"slider knob", {263, 267, 18, 22}, widget_look::slider_knob},
    {"digit down arrow", {83, 178, 14, 18}, widget_look::digit_down},
    {"digit up arrow", {83, 197, 14, 18}, widget_look::digit_up},
    {"menu check box", {100, 178, 18, 18}, widget_look::check_box},
    {"menu check box ticked", {100, 197, 18, 18}, widget_look::check_box_ticked},
    {"submenu mark", {158, 178, 18, 18}, widget_look::submenu_mark},
    {"browse button", {208, 133, 26, 26}, widget_look::browse_button},
    {"map zoom-out button", {208, 114, 30, 18}, widget_look::zoom_out_button},
    {"map zoom-in button", {239, 114, 30, 18}, widget_look::zoom_in_button},
    // List icons, by item kind.
    {"icon 1 folder", {34, 82, 12, 12}, widget_look::icon_folder},
    {"icon 3 aircraft", {48, 82, 12, 12}, widget_look::icon_aircraft},
    {"icon 4 airfoil", {62, 82, 12, 12}, widget_look::icon_airfoil},
    {"icon 5 weapon", {90, 82, 12, 12}, widget_look::icon_weapon},
    {"icon 7 object", {146, 82, 12, 12}, widget_look::icon_object},
    {"icon 9 situation", {104, 82, 12, 12}, widget_look::icon_situation},
    {"icon 10 replay", {118, 82, 12, 12}, widget_look::icon_replay},
    {"icon 11 flight plan", {132, 82, 12, 12}, widget_look::icon_flight_plan},
};

}  // namespace interface_sheet
