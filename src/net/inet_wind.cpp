// The network connections window: with which machines this one exchanges
// UDP messages, the three ports, and who is talking to it now.
#include <arpa/inet.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "fm/flt.h"
#include "net/dout.h"
#include "net/inet.h"
#include "net/inet_roles.h"
#include "ogl/ogl_string.h"
#include "prefs/stls.h"
#include "sim/xtim.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_text_field.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/number_text.h"
#include "utl/translate.h"

int inetW_tab = 0;  // the selected tab, kept while the program runs

namespace {

constexpr int outer_style = 18;
constexpr int box_style = 16;
constexpr float box_margin = 34.0f;
constexpr int col_help = 52;
constexpr int col_own_ip = 61;
constexpr int col_header = 62;
constexpr int col_receipt = 64;
constexpr float help_wrap = 500.0f;
constexpr float list_wrap = 900.0f;
constexpr float row_step = 20.0f;
constexpr float receipt_window_sec = 60.0f;
constexpr float lowest_receipt_y = 590.0f;
constexpr int rate_lo = 1, rate_hi = 99;

// The values index tab_names and are what inetW_tab holds, so the order here must match the order
// of the names; tab_count stays last because it sizes that array and bounds the loop that draws
// the tabs.
enum tab { tab_multiplayer, tab_visual, tab_ios, tab_efis, tab_phone, tab_data, tab_count };
constexpr const char* tab_names[tab_count] = {"Multiplayer", "External-Vis", "IOS", "EFIS", "iPhone/iPad", "Data"};

std::string tr(const char* text) { return UTL_translate_string(text); }

// A help text centred on the window, from just under the box's top; the y
// of the line that would follow it.
float help(float box_top, const char* text, float wrap = help_wrap)
{
  return OGL_string(col_help, wins.box_dx * 0.5f, box_top - 45.0f, tr(text), wrap, charset_prop, just_center);
}

// Draws a titled box and returns the height BTN_subwin reports through its last argument. Tabs
// with two boxes draw the lower one first and pass its result as the y of the upper one, so the
// two stack.
float box(float y, float height, const char* title)
{
  float next_y = 0.0f;
  BTN_subwin(box_margin, box_style, -1.0f, y, -1.0f, height, tr(title), nullptr, &next_y);
  return next_y;
}

std::string dotted(std::uint32_t host_order)
{
  // inet_ntop reads the address in network byte order while the caller's value is in host order,
  // hence the htonl. INET_ADDRSTRLEN has room for the longest dotted text and its closing zero.
  in_addr a{};
  a.s_addr = htonl(host_order);
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &a, text, sizeof text);
  return text;
}

// Turns a connection index into a phrase for the receipt list. The tests run upwards, so each
// upper bound only has to catch what the earlier ones left: 65 to 68 reach the test against 68
// because 64 has already returned. The order of the tests must therefore stay ascending.
std::string description(int n)
{
  if (n <= inet_players.last) {
    std::string number;
    int_to_str(n + 1, number, 0, sf_plain, 0);
    // Connection 0 belongs to plane 1, connection 18 to plane 19. A slot that flt does not have
    // gets an empty label instead of a read past its end, and strnlen keeps the copy inside
    // short_label even if no zero closes it.
    const std::size_t slot = static_cast<std::size_t>(n + 1);
    const std::string label = slot < flt.size() ? std::string(flt[slot].short_label, strnlen(flt[slot].short_label, flt_short_label_size)) : "";
    return tr("a multiplayer to plane #") + number + tr(" on this computer, label ") + label;
  }
  if (n <= inet_visuals.last) return tr("someone talking to an external monitor");
  if (n == 39) return tr("someone talking to a master machine, is external view");
  if (n == 40) return tr("someone talking to a master machine, is external cockpit");
  if (n == 41) return tr("someone talking to a master machine, is external anything");
  if (n <= inet_masters.last) return tr("someone talking to a master machine, is external IOS");
  if (n == 62) return tr("someone talking to a single-student IOS");
  if (n == 63) return tr("someone talking to a multi-student IOS");
  if (n == 64) return tr("someone sending data output");
  if (n <= 68) return tr("someone talking to an Glasspad");
  if (n == 69) return tr("someone talking to an iPhone running Remote");
  if (n <= 73) return tr("someone talking to an iPad running Glasspad");
  if (n == 75) return tr("someone pinging us for a multiplayer address");
  // Index 74 and anything above 75 end up here and add no words to the receipt line.
  return "";
}

// Draws the part common to all tabs, from the top down: y starts at 670 and shrinks by 10 per
// line, so the number of own addresses shown decides where the receipt list begins.
void own_addresses_and_receipts()
{
  OGL_string(col_header, 20.0f, 690.0f,
             tr("Connect to the internet however you normally connect to surf, check email, etc. Run your web browser "
                "to test your connection if you like."),
             list_wrap, charset_prop, just_left);
  OGL_string(col_header, 20.0f, 680.0f, tr("Enter the IP address of THE OTHER computers below."), list_wrap,
             charset_prop, just_left);
  OGL_string(col_header, 20.0f, 670.0f, tr("YOUR IP addresses are:"), list_wrap, charset_prop, just_left);
  float y = 670.0f;
  // The first address sits at the height of its heading, further right, and is drawn even when it
  // is zero. The loop below skips zero entries without using up a line for them.
  OGL_string(col_own_ip, 140.0f, y, dotted(inet.own_ip[0]), list_wrap, charset_prop, just_left);
  for (int k = 1; k < inet_own_ips; ++k) {
    if (!inet.own_ip[static_cast<std::size_t>(k)]) continue;
    y -= 10.0f;
    OGL_string(col_own_ip, 140.0f, y, dotted(inet.own_ip[static_cast<std::size_t>(k)]), list_wrap, charset_prop,
               just_left);
  }
  y -= 10.0f;
  // Kept because y moves with each receipt; the text for an empty list goes where the first
  // receipt would have been.
  const float list_top = y;
  bool any = false;
  for (int n = 0; n < inet_connections; ++n) {
    const float age = xtim.network_time_sec - inet.rcv_time[static_cast<std::size_t>(n)];
    // Written as a negated comparison so that an age that is not a number is skipped as well,
    // since such a value fails every less-than test.
    if (!(age < receipt_window_sec)) continue;
    any = true;
    // The test comes before y is lowered, so the last line lands on 590 itself. With one own
    // address the list starts from 660 and has room for seven lines, at 650 down to 590; later
    // receipts are left out.
    if (y <= lowest_receipt_y) continue;
    char age_text[32];
    std::snprintf(age_text, sizeof age_text, " %2.1f", static_cast<double>(age));
    const std::string line = tr("Got a transmission from ") + description(n) + tr(" from IP address ") +
                             inet.rcv_ip_str[n] + " " + age_text + tr(" seconds ago, sending ") + inet.rcv_label[n] + ".";
    y -= 10.0f;
    OGL_string(col_receipt, 30.0f, y, line, list_wrap, charset_prop, just_left);
  }
  if (!any)
    OGL_string(col_receipt, 30.0f, list_top - 10.0f, "Not recieving any messages now.", list_wrap, charset_prop,
               just_left);
}

// Gives the untranslated text for a row's check box; connection_row translates it and appends the
// hint. The final return serves 70 to 73, since the tabs draw no row above 73.
const char* row_label(int n)
{
  if (n <= inet_players.last) return "|-IP of other player (ENTER key to chat)";
  if (n <= inet_visuals.last) return "|-IP of extra visual / cockpit (this is master machine)";
  if (n == 39) return "|-IP of master machine (this is extra visual)";
  if (n == 40) return "|-IP of master machine (this is extra cockpit)";
  if (n == 41) return "|-IP of master machine (this is extra anything)";
  if (n <= inet_masters.last) return "|-IP of master machine (this is instructor console)";
  if (n == 62) return "|-IP of SINGLE-STUDENT instructor console (this is master machine)";
  if (n == 63) return "|-IP of MULTI-STUDENT instructor console (this is master machine)";
  if (n == 64) return "|-IP of data receiver (from data output screen)";
  if (n <= 68) return "|-IP of desktop running Glasspad";
  if (n == 69) return "|-IP of iPhone running Zarvex REMOTE";
  return "|-IP of iPad running Glasspad";
}

// Only digits and full stops belong in an address; anything else typed
// becomes a full stop at once.
void clean_address(char* ip)
{
  // Runs over the whole buffer without stopping at the first zero, so characters left behind a
  // shorter address are cleaned too. Zero bytes are kept, otherwise the end of the text would be
  // lost.
  for (int i = 0; i < inet_ip_text_size; ++i)
    if (ip[i] && !(ip[i] >= '0' && ip[i] <= '9') && ip[i] != '.') ip[i] = '.';
  // Forces an end within the buffer, so that code reading the address as a C string cannot run
  // past it.
  ip[inet_ip_text_size - 1] = '\0';
}

// One line of the table: address and port fields, then the check box that enables the connection.
// The fields are drawn only while the entry is in use, and the controls get pointers into inet, so
// edits go straight to the live settings with no separate apply step.
void connection_row(int n, float x, float y)
{
  if (inet.in_use[static_cast<std::size_t>(n)]) {
    // The limits are one less than the buffer sizes, which leaves a byte for the closing zero.
    BTN_enterstring(x + 40.0f, y, inet.snd_ip_str[n], inet_ip_text_size - 1, "", 112.0f, 1);
    BTN_enterstring(x + 160.0f, y, inet.snd_pt_str[n], inet_port_text_size - 1, "", 42.0f, 1);
  }
  BTN_bool(x + 215.0f, y, &inet.in_use[static_cast<std::size_t>(n)],
           tr(row_label(n)) + tr("{ Indicate that you want to use this function here."), 0);
  // Comes after the address field so that what was typed in this pass is cleaned in the same pass.
  // It also runs for entries that are switched off.
  clean_address(inet.snd_ip_str[n]);
}

// A run of rows from first to last, 20 units apart from y, starting a
// second column at x2 from `split` on.
void rows(int first, int last, float y, float x, int split = -1, float x2 = 0.0f)
{
  float at = y;
  for (int n = first; n <= last; ++n) {
    // Going back to the starting height puts the second column level with the first. For rows 0 to
    // 18 split at 10, row 10 stands beside row 0 and row 18 beside row 8.
    if (n == split) at = y;
    // The test for split >= 0 matters for single columns: with the default of -1 every n would
    // pass n >= split and the rows would move to x2.
    connection_row(n, n >= split && split >= 0 ? x2 : x, at);
    at -= row_step;
  }
}

}  // namespace

// Draws the whole window: the frame, the tabs, the boxes and rows of the selected tab, and last
// the addresses and receipts. Each connection index must appear in rows that match its range in
// inet_roles.h, because the index alone decides what role the machine at the other end has.
void dout_class::inet_wind()
{
  BTN_fillwin(1, 1);
  BTN_subwin(box_margin, outer_style, -1.0f, 580.0f, -1.0f, -1.0f, "", nullptr, nullptr);
  // Every tab gets the address of inetW_tab along with its own number, and the switch below reads
  // the variable only after all of them have been drawn.
  for (int t = 0; t < tab_count; ++t) BTN_tab(t, 0, &inetW_tab, t, tr(tab_names[t]));

  // Each holds the y just under a help text, and the rows start one row_step below it. A longer or
  // translated text that wraps onto more lines therefore pushes its rows down.
  float A = 0.0f, B = 0.0f, C = 0.0f;
  switch (inetW_tab) {
    case tab_multiplayer: {
      const float top = box(-1.0f, 560.0f, "IP of Multiplayer");
      A = help(top,
               "Both you and up to 19 of your friends choose this option to fly together. You can race, fly in "
               "formation, put on an airshow (possibly in formation), have a contest to see who can land and stop in "
               "the shortest distance, or even pick the TOW or DROP situations, so one of you can carry or tow the "
               "other!");
      BTN_int_range(50.0f, 530.0f, &inet.multiplayer_rate, 2, rate_lo, rate_hi,
                    tr("|multiplayer transmissions per second { Zarvex likes to run about 20 here, but if you are not "
                       "on a LAN, you might lower this to a lower value to reduce bandwidth requirements."));
      rows(0, 18, A - row_step, 50.0f, 10, 500.0f);
      break;
    }
    case tab_visual: {
      // The lower box has to be drawn first, as the upper one is placed from the height it
      // returns. A belongs to the lower box with the masters, B to the upper one with the visuals.
      const float lower = box(-1.0f, 250.0f, "IP of Master Machine");
      A = help(lower,
               "Hook this machine up to another with an ethernet cable. This is an extra cockpit, visual, map, "
               "viewpoint, or anything else! It must be connected to a master machine, which has one of the options "
               "from the previous page checked.");
      const float upper = box(lower, 300.0f, "IP of External Visual");
      B = help(upper,
               "Hook this machine up to another with an ethernet cable. This will be the machine with the controls "
               "and flight model (master machine) and the other will be an extra monitor for more scenery or another "
               "cockpit instrument screen or anything else that perfectly tracks the master copy of Zarvex!");
      BTN_int_range(50.0f, 530.0f, &inet.external_visual_rate, 2, rate_lo, rate_hi,
                    tr("|external visual/cockpit transmissions per second { Zarvex likes to run about 20 here, but if "
                       "you are not on a LAN, you might lower this to a lower value to reduce bandwidth requirements."));
      BTN_enterstring(90.0f, 20.0f, &stls.fol_name_mod, 16, "", 112.0f, 1);
      // Twenty rows in two columns of ten: 19 to 28 on the left, 29 to 38 on the right.
      rows(19, 38, B - row_step, 0.0f, 29, 500.0f);
      rows(39, 41, A - row_step, 250.0f);
      break;
    }
    case tab_ios: {
      const float lower = box(-1.0f, 300.0f, "IP of Master Machine");
      B = help(lower,
               "Hook this machine up to another with an ethernet cable. This is the instructor's console. You can set "
               "weather, set location, cause failures, or anything else! Go to the MAP menu item and check the IOS "
               "button in that screen to control everything in the flight!");
      const float upper = box(lower, 250.0f, "IP of IOS");
      C = help(upper,
               "Hook this machine up to another with an ethernet cable. This is the machine that the pilot flies. The "
               "instructor can use the other machine to set weather, set location, cause failures, etc.");
      // Here B is the lower box, with the masters this console drives (42 to 51 left, 52 to 61
      // right), and C the upper one, with the two consoles that can drive this machine.
      rows(42, 61, B - row_step, 15.0f, 52, 500.0f);
      rows(62, 63, C - row_step, 250.0f);
      break;
    }
    case tab_efis: {
      const float top = box(-1.0f, 560.0f, "IP of Glasspad");
      B = help(top,
               "Hook this machine up to another with an ethernet cable. The other machine must run Glasspad, which "
               "draws high-accuracy EFIS displays from this machine's flight.");
      rows(65, 68, B - row_step, 250.0f);
      break;
    }
    case tab_phone: {
      const float top = box(-1.0f, 560.0f, "IP of iPhone or iPad");
      // Each paragraph starts from the y the one before it returned, so these calls must keep
      // their order; C ends up under the last of them and places the rows.
      float y = OGL_string(col_help, wins.box_dx * 0.5f, top - 45.0f,
                           tr("Buy 'Zarvex Remote' for iPhone or iPodTouch at the AppStore. You can then use your "
                              "iPhone as a joystick to fly Zarvex!  Cool!"),
                           help_wrap, charset_prop, just_center);
      y = OGL_string(col_help, wins.box_dx * 0.5f, y - 10.0f,
                     tr("Buy 'Glasspad' for iPad at the AppStore. You can then make cool home-built cockpits, using "
                        "iPads for the instrument panel! Cool!"),
                     help_wrap, charset_prop, just_center);
      y = OGL_string(col_help, wins.box_dx * 0.5f, y - 10.0f,
                     tr("If your iPhone or iPod or iPad does NOT have an IP address that is visible to this computer, "
                        "then you need to form a little network!"),
                     750.0f, charset_prop, just_center);
      y = OGL_string(col_help, wins.box_dx * 0.5f, y,
                     tr("If on a Mac, go to the AIRPORT menu on this Mac and select CREATE AIRPORT NETWORK."), 750.0f,
                     charset_prop, just_center);
      y = OGL_string(col_help, wins.box_dx * 0.5f, y,
                     tr("Run the CONTROL PANEL on your iPhone or iPodTouch or iPad. Select WiFi, turn it on, and JOIN "
                        "the network you just created on this Mac!"),
                     750.0f, charset_prop, just_center);
      y = OGL_string(95, wins.box_dx * 0.5f, y,
                     tr("DO THIS BY CLICKING TO THE LEFT OF THE NETWORK NAME SO A CHECKBOX APPEARS BY IT! A CHECKBOX "
                        "MUST APPEAR BY THE NAME TO USE IT!"),
                     999.0f, charset_prop, just_center);
      C = OGL_string(col_help, wins.box_dx * 0.5f, y, tr("Then enter its IP address here! FUN AND EASY!"), 750.0f,
                     charset_prop, just_center);
      connection_row(69, 250.0f, C - row_step);
      // The phone's row is at C - 20 and the first tablet's at C - 60, where directly following
      // rows would have put it at C - 40. This leaves one row's height blank between the two kinds
      // of device.
      rows(70, 73, C - row_step - 40.0f, 250.0f);
      break;
    }
    // Serves tab_data, and also any value of inetW_tab that matches none of the cases above.
    default: {
      const float lower = box(-1.0f, 250.0f, "UDP Ports");
      const float upper = box(lower, 300.0f, "IP for Data Output");
      A = help(upper,
               "Hook this machine up to another with an ethernet cable. If you have any data selected to go to the "
               "internet in the SET DATA OUTPUT screen, it will go to this address. Use this UDP data to drive "
               "anything you can think of!");
      BTN_int(485.0f, 200.0f, &inet.rcv_port, 5, 0, "port that we receive on | 49000 is the default");
      BTN_int(485.0f, 150.0f, &inet.snd_port, 5, 0, "port that we send on | 49001 is the default");
      BTN_int(485.0f, 100.0f, &inet.flr_port, 5, 0, "port that we send to iPad on | 49002 is the default");
      // Connection 64 is the only one on this tab, so it needs no run of rows. The port fields
      // above it stand at fixed heights, while this row follows the help text.
      connection_row(64, 250.0f, A - row_step);
      break;
    }
  }
  // Placed after the switch so that it appears whichever tab is selected.
  own_addresses_and_receipts();
}
