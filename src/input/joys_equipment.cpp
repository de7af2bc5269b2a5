// The "Equipment" tab: which outside hardware is attached (avionics units,
// GPS moving maps, accessories and the PFC consoles) and on which ports.
#include <cstdio>
#include <iterator>
#include <string>

#include "hardware/hard.h"
#include "input/joys.h"
#include "input/joys_pages.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_string.h"
#include "sim/xtim.h"
#include "ui/btn_label.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_text_field.h"
#include "ui/btn_textlist.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"

namespace {

// Draws the page where attached hardware is declared, handing each widget a pointer into the
// globals hard and joys so that an edit lands there without an apply step. JOY_equipment_page lays
// down the panel frames, then calls one helper per group, which place their widgets at fixed
// coordinates inside those frames. Serial links are tied together by a device kind number: the
// port lists use it to pick a slot in hard.req_com_port, and the status lines use it to look up
// the device's name and its last send and receive times.
constexpr int style_plain = 16;
constexpr int style_inset = 18;
constexpr float panel_gap_top = 34.0f;
constexpr int col_note = 52;
// The hyphen separates entries and the chosen position is what gets stored, counted from 0, so COM
// 1 is 0 and COM 20 is 19. Port names therefore must not contain a hyphen.
constexpr const char* com_ports =
    "COM 1-COM 2-COM 3-COM 4-COM 5-COM 6-COM 7-COM 8-COM 9-COM 10-COM 11-COM 12-COM 13-COM 14-COM 15-COM 16-"
    "COM 17-COM 18-COM 19-COM 20";
// The position in this list is the layout code held in joys.eq_pfc_throt, with 0 for none.
// Inserting an entry in the middle would change the meaning of codes already stored, and a hyphen
// inside a name would split it in two.
constexpr const char* quadrant_kinds =
    "none-1 throttle mixture-1 throttle prop mixture-1 heat throttle mixture-2 throttle prop mixture-twin "
    "turboprop-2 prop throttle mixture-2 jet-3 jet-4 jet-Boeing 737-Boeing 737 with flaps-King Air";
// Position of "2 throttle prop mixture" in quadrant_kinds; the two must be changed together.
constexpr int quadrant_two_throttle_prop_mixture = 4;
constexpr const char* pfc_help = " { https://www.flypfc.com";

// One aircraft choice for the G1000 and the values it fills into hard. The strings are copied
// rather than pointed to, so the user can edit them afterwards.
struct g1000_preset {
  // Joined to the other entries with hyphens to build the list, so this text must not contain one;
  // the part numbers may, as they stay out of the list.
  const char* entry;
  const char* gdu;
  const char* gia_part;
  const char* gia_vers;
  int waas, vnav, audio;
};

// The row number is the value of hard.g1000_acf_enum. Choosing row 2, the Baron, sets GDU 600, GIA
// part 006-B0190-30 and GIA version 4.00, with WAAS and VNAV off and generator audio on.
constexpr g1000_preset presets[] = {
    {"Cessna 182T 7.01 (system sofware version 0563.00)", "701", "006-B0544-20", "5.10", 1, 1, 0},
    {"Cessna 172S 7.01 (system sofware version 0563.00)", "701", "006-B0544-20", "5.10", 1, 1, 0},
    {"Baron B58 6.00 (system sofware version 0500.02)", "600", "006-B0190-30", "4.00", 0, 0, 1},
    {"Columbia 400 6.00 (system sofware version 0530.02)", "600", "006-B0190-33", "4.30", 1, 0, 0},
    {"Generic", "700", "006-B0190-33", "4.00", 0, 0, 0},
};

// Returns a std::string so that callers can append help text with + after the translation; the
// lookup then sees only the text passed in here.
std::string tr(const char* s) { return UTL_translate_string(s); }

// dst must hold at least path_buffer_size bytes. Longer text is cut to fit and still terminated,
// and the "%s" keeps a percent sign in src from being read as a format.
void copy_text(char* dst, const char* src)
{
  std::snprintf(dst, path_buffer_size, "%s", src);
}

// kind is the device number by which device_names is ordered: 1 for the PFC hardware, 2 for NMEA,
// 3 for the Garmin GPS, 4 to 9 for the 430 units and 10 for the G1000.
void com_port(float x, float y, int kind, const std::string& label)
{
  BTN_textlist(x, y, &hard.req_com_port[kind], label, com_ports, '-');
}

void accessories()
{
  const std::string help = " { Indicate here if you have this hardware.";
  BTN_bool(200.0f, 660.0f, &hard.eq_CHthroquad, tr("CH-Products throttle quadrant|You can check out www.chproducts.com for this throttle-quadrant.") + help, 0);
  BTN_bool(200.0f, 630.0f, &hard.eq_eDimensional, tr("eDimensional 3-D glasses|www.edimensional.com for 3-D glasses that make things look very 3-D.") + help, 0);
  BTN_bool(200.0f, 600.0f, &hard.eq_track_IR,
           tr("Track-IR head-tracker|www.naturalpoint.com for a head-tracking device that lets you guide the view in "
              "Zarvex with your head after hitting ctrl-o.") +
               help +
               " THERE IS A FREE DRIVER CALLED Linux-Track THAT LETS THE TRACK IR RUN ON MAC AND LINUX! GET THIS, AND "
               "YOU CAN RUN THE TRACK IR ON MAC, WINDOWS, AND LINUX!",
           0);
  BTN_bool(200.0f, 570.0f, &hard.eq_matrox_TH, tr("Matrox Triple-Head-To-Go|www.matrox.com for a splitter that will split the image from ONE computer onto THREE monitors.") + help, 0);
}

void gps()
{
  BTN_bool(200.0f, 470.0f, &hard.eq_NMEA,
           tr("moving map or other NMEA GPS-driven device { Check this to send out a Garmin-183 NMEA string at 4800 "
              "baud, as if Zarvex was a GPS... this will drive moving maps or other stuff that listens to GPS input."),
           0);
  com_port(290.0f, 470.0f, 2,
           tr("com-port|for serial out to NMEA device { This is the com port your NMEA device uses, if so equipped. "
              "NMEA devices include moving maps, etc, and Zarvex will drive those moving maps as if it was a GPS."));
  BTN_flt_range(450.0f, 470.0f, &hard.eq_NMEA_per_sec, 2, 0, 1.0f, 99.0f, tr("|transmissions per second { Default is 2."), nullptr);
  BTN_bool(200.0f, 410.0f, &hard.eq_gps3, tr("Garmin GPS-3 Pilot or Garmin 196-296-396-496 Moving Map"), 0);
  com_port(290.0f, 410.0f, 3, tr("com-port|for serial out to Garmin GPS"));
  BTN_flt_range(450.0f, 410.0f, &hard.eq_gps3_per_sec, 2, 0, 1.0f, 99.0f, tr("|transmissions per second { Default is 1."), nullptr);
}

// Draws the non-WAAS and WAAS rows of one simulation unit. The modes use separate device kinds:
// unit #1 passes 4 for its plain SIM port, then 6 and 8 for the SIM and GPS ports of the WAAS
// version.
void g430_unit(float y_base, float y_waas, int* base, int* waas, const char* unit, int kind_base, int kind_sim, int kind_gps)
{
  const std::string n = unit;
  BTN_bool(200.0f, y_base, base, tr(("400-430-530 Simulation Unit " + n + ", non-WAAS").c_str()), 0);
  // The flag is tested after its box has run, so the port list follows the state the box leaves
  // behind.
  if (*base) com_port(350.0f, y_base, kind_base, tr(("com-port|-to Garmin 430 " + n + ", SIM port").c_str()));
  BTN_bool(200.0f, y_waas, waas, tr(("400-430-530 Simulation Unit " + n + ", WAAS").c_str()), 0);
  if (*waas) {
    com_port(350.0f, y_base, kind_sim, tr(("com-port|-to Garmin 430 " + n + ", SIM port").c_str()));
    com_port(350.0f, y_waas, kind_gps, tr(("com-port|-to Garmin 430 " + n + ", GPS port { The WAAS units require 2 com-ports. Enter the GPS port here.").c_str()));
  }
}

void g1000()
{
  BTN_bool(200.0f, 150.0f, &hard.eq_G1000, tr("(real) Garmin 1000 PFD and MFD for Zarvex { Give this computer the fixed address 192.168.1.1 (netmask 255.255.0.0) on the G1000 units' network and check this box to run a real G1000 for flight training."), 0);
  OGL_string(col_note, 405.0f, 165.0f, "(software version must match MDF upper-right on start-up)", 9999.0f, charset_prop, just_center);
  com_port(130.0f, 100.0f, 10, "G-1000 com-port");
  // Rebuilt from presets on each draw, so the list and the table it indexes cannot drift apart.
  std::string entries;
  for (const g1000_preset& p : presets) entries += (entries.empty() ? "" : "-") + std::string(p.entry);
  // The fields are overwritten only when the list reports a choice, which preserves values typed
  // in by hand. The range test protects the presets lookup from an index outside the table.
  if (BTN_textlist(395.0f, 150.0f, &hard.g1000_acf_enum, "", entries, '-') && hard.g1000_acf_enum >= 0 &&
      hard.g1000_acf_enum < static_cast<int>(std::size(presets))) {
    const g1000_preset& p = presets[hard.g1000_acf_enum];
    copy_text(hard.g1000_gdu_vers, p.gdu);
    copy_text(hard.g1000_gia_part, p.gia_part);
    copy_text(hard.g1000_gia_vers, p.gia_vers);
    hard.g1000_waas = p.waas;
    hard.g1000_vnav = p.vnav;
    hard.g1000_audio = p.audio;
  }
  // The preset list above stays available with the box unticked; only the detailed fields below
  // are hidden.
  if (!hard.eq_G1000) return;
  // The limit is one less than the size copy_text writes within, leaving room for the terminator.
  BTN_enterstring(350.0f, 120.0f, hard.g1000_gdu_vers, path_buffer_size - 1, "GDU version", 202.0f, 0);
  BTN_enterstring(350.0f, 100.0f, hard.g1000_gia_part, path_buffer_size - 1, "GIA part", 202.0f, 0);
  BTN_enterstring(350.0f, 80.0f, hard.g1000_gia_vers, path_buffer_size - 1, "GIA version", 202.0f, 0);
  // The display units' own address: the link takes frames from it alone.
  BTN_enterstring(640.0f, 120.0f, hard.g1000_unit_ip, 15, "unit address", 150.0f, 0);
  BTN_bool(350.0f, 50.0f, &hard.g1000_waas, "|-WAAS", 0);
  BTN_bool(457.0f, 50.0f, &hard.g1000_vnav, "|-VNAV", 0);
  BTN_bool(350.0f, 30.0f, &hard.g1000_audio, "|-generator audio", 0);
}

void pfc()
{
  // Passes on the result of BTN_bool, which the cowl-flap pair and the quadrant box below need to
  // react to a click.
  const auto box = [](float x, float y, int* v, const char* label) { return BTN_bool(x, y, v, tr(label) + pfc_help, 0); };
  box(750.0f, 660.0f, &joys.eq_pfc_avio, "PFC serial-port hardware (cat-2 or above)");
  box(750.0f, 630.0f, &joys.eq_pfc_yoke, "PFC serial-port yoke");
  com_port(850.0f, 630.0f, 1, tr("com-port|for serial out to PFC hardware { This is the com port your PFC hardware uses, if so equipped."));
  box(750.0f, 600.0f, &joys.eq_pfc_pedals, "PFC serial-port rudder pedals");
  // The box needs a yes or no, but eq_pfc_throt holds a layout code. Binding the box to a local
  // copy keeps a code such as 9 from being reduced to 1 merely by drawing the page.
  int quadrant = joys.eq_pfc_throt != 0;
  const int quadrant_clicked = box(750.0f, 570.0f, &quadrant, "PFC throttle quadrant");
  BTN_textlist(890.0f, 570.0f, &joys.eq_pfc_throt, tr("quadrant ") + pfc_help, tr(quadrant_kinds), '-');
  box(750.0f, 540.0f, &joys.eq_pfc_centercon, "PFC serial-port JET center console");
  box(750.0f, 510.0f, &joys.eq_pfc_ailn_trim, "PFC aileron trim");
  box(770.0f, 510.0f, &joys.eq_pfc_rudd_trim, "|PFC rudder trim (that is not a modifier of rudder input!)");
  box(750.0f, 480.0f, &joys.eq_pfc_elev_trim, "PFC elec trim wheel with position indicator");
  box(750.0f, 450.0f, &joys.eq_pfc_brake_tog, "PFC parking brake is toggle-switch");
  box(750.0f, 420.0f, &joys.eq_pfc_prop_sync, "PFC prop-sync switch");
  // Dual toggles and dual sliders exclude each other: using either box clears the other flag.
  if (box(750.0f, 390.0f, &joys.eq_pfc_dual_cowl, "PFC cowl flaps are dual-toggles")) joys.eq_pfc_cowl_slide = 0;
  if (box(770.0f, 390.0f, &joys.eq_pfc_cowl_slide, "|PFC cowl-flaps are dual-sliders")) joys.eq_pfc_dual_cowl = 0;
  box(750.0f, 360.0f, &joys.eq_pfc_dual_fuel, "PFC fuel selectors are dual-knobs");
  box(770.0f, 360.0f, &joys.eq_pfc_c90fuel, "|PFC C-90B fuel panel");
  box(750.0f, 330.0f, &joys.eq_pfc_fuel_cutoff, "PFC fuel 3+cut-off");
  box(750.0f, 300.0f, &joys.eq_pfc_3_flaps, "PFC 3-position (Cessna) flap switch");
  box(770.0f, 300.0f, &joys.eq_pfc_4_flaps, "|PFC 4-position (Cessna) flap switch");
  box(750.0f, 270.0f, &joys.eq_pfc_ice_pitot, "PFC pitot-heat switch");
  box(770.0f, 270.0f, &joys.eq_pfc_ice_inlet, "|PFC inlet-ice switch");
  box(750.0f, 240.0f, &joys.eq_pfc_ice_all, "PFC full de-ice switch");
  // Written back only after a click, so the layout picked in the list survives other frames.
  // Ticking the box selects layout 4 and unticking it stores 0; coming after the list, this has
  // the last word for the frame.
  if (quadrant_clicked) joys.eq_pfc_throt = quadrant ? quadrant_two_throttle_prop_mixture : 0;
}

// The links' status under the PFC panel: what was sent to or heard from
// each device in the last 10 seconds, and the ports that can open.
constexpr int col_status = 56;
constexpr float status_recent_sec = 10.0f;
// Indexed by device kind, so the order must match the numbers given to com_port: kind 8, for
// example, is the WAAS GPS port of unit #1. Kind 0 has no name, and status_lines skips null
// entries before building a string from them.
constexpr const char* device_names[hard_device_kinds] = {
    nullptr,
    "PFC serial data.",
    "NMEA GPS-driven device serial data.",
    "Garmin GPS-3 Pilot or Garmin 196-296-396-496.",
    "400-430-530 Simulation Unit #1.",
    "400-430-530 Simulation Unit #2.",
    "400-430-530 Simulation Unit #1, WAAS SIM.",
    "400-430-530 Simulation Unit #2, WAAS SIM.",
    "400-430-530 Simulation Unit #1, WAAS GPS.",
    "400-430-530 Simulation Unit #2, WAAS GPS.",
    "Garmin 1000 serial data.",
    "Flight-Illusions instruments.",
};

// A time of 0 is a link that never sent or heard anything, not one that
// did so at the start.
bool recent(float t) { return t > 0.0f && xtim.real_elapsed_time - t < status_recent_sec; }

// Stacks the sending, hearing and port lines in a single column, with no gaps for links that are
// silent.
void status_lines()
{
  float y = 200.0f;
  // Captures y by reference and steps down before drawing, so the first line lands at 190 and the
  // next at 180, carrying on across all three loops.
  auto line = [&y](const std::string& text) {
    y -= 10.0f;
    OGL_string(col_status, 590.0f, y, text, 9999.0f, charset_prop, just_left);
  };
  for (int k = 0; k < hard_device_kinds; ++k)
    if (device_names[k] && recent(hard.time_sent[k])) line(std::string("Sending to ") + device_names[k]);
  for (int k = 0; k < hard_device_kinds; ++k)
    if (device_names[k] && recent(hard.time_heard[k])) line(std::string("Hearing from ") + device_names[k]);
  // Ports are listed by whether they can open, regardless of recent traffic. The index starts at 0
  // and the label at 1, matching the COM names in the port lists.
  for (int p = 0; p < hard_com_ports; ++p)
    if (hard.port_can_open[p])
      line("Port #" + std::to_string(p + 1) + " can open. Sent " + std::to_string(hard.bytes_sent[p]) +
           ", got " + std::to_string(hard.bytes_got[p]) + " bytes so far.");
}

}  // namespace

// The frames come before the widgets so that the widgets are drawn on top of them. Moving a frame
// means moving the coordinates in its helper too, since the helpers don't take their position from
// it.
void JOY_equipment_page()
{
  // The right column starts at 580 and keeps a margin of 10, so a box 1000 wide gives it 410. Only
  // this width and the heights of the two top panels follow the window size.
  const float right_w = wins.box_dx - 10.0f - 580.0f;
  const float top = wins.box_dy - 62.0f;
  BTN_subwin(panel_gap_top, style_plain, 10.0f, 10.0f, 560.0f, 190.0f, tr("Real Avionics: G1000"), nullptr, nullptr);
  BTN_subwin(panel_gap_top, style_plain, 10.0f, 210.0f, 560.0f, 150.0f, tr("Real Avionics: G430"), nullptr, nullptr);
  BTN_subwin(panel_gap_top, style_plain, 10.0f, 370.0f, 560.0f, 140.0f, tr("Real Avionics: GPS"), nullptr, nullptr);
  BTN_subwin(panel_gap_top, style_plain, 10.0f, 520.0f, 560.0f, top - 520.0f, tr("Accessories"), nullptr, nullptr);
  BTN_subwin(panel_gap_top, style_inset, 580.0f, 10.0f, right_w, 200.0f, "", nullptr, nullptr);
  BTN_subwin(panel_gap_top, style_plain, 580.0f, 220.0f, right_w, top - 220.0f, tr("PFC Hardware"), nullptr, nullptr);
  accessories();
  gps();
  g430_unit(335.0f, 310.0f, &hard.eq_G430a_base, &hard.eq_G430a_waas, "#1", 4, 6, 8);
  g430_unit(255.0f, 230.0f, &hard.eq_G430b_base, &hard.eq_G430b_waas, "#2", 5, 7, 9);
  g1000();
  pfc();
  status_lines();
}
