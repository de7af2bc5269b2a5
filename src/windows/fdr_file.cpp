/*
 * Loads a text flight record into snap[0] for replay, and draws the same columns as a table.
 * Header lines set weather, date, time and aircraft, while a DATA line goes through handle_line,
 * which writes each column straight into the live simulator state and derives what depends on it.
 * load_fdr_file then saves that state as one sample. Because lines act in file order, TIME and
 * CALI influence just the DATA lines after them, and TIME has to stand before the first one.
 * Loading also moves the running clock, as that is the first column.
 */
#include "windows/fdr_file.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "net/inet.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "placement/veh_load_path.h"
#include "shell/shell_globals.h"
#include "shell/alerts.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/btn_mouse.h"
#include "utl/geoid.h"
#include "utl/xmap.h"
#include "veh/veh.h"
#include "windows/warn.h"
#include "world/yter.h"

// Texts of the header lines for display; reset at the start of a load, once the file has been
// accepted.
fdr_header fdr_info;
// Help of the column under the mouse, set while the table is drawn and left as it was when no
// column is hit.
std::string descrip_str;

namespace {

// The flag is_int decides how the untyped pointer from column_value is read and written, so it
// must agree with the type of the variable returned there.
struct fdr_column {
  const char* label;  // two lines of five characters around a separator
  const char* help;
  bool is_int;
  // Reading divides by this and drawing multiplies: 1000 ft in the file is stored as 1000 /
  // 3.28084 = 304.8 m.
  float scale;  // file units per state unit
  bool per_engine;  // four columns, engines 1 to 4
};

// The DATA columns in file order; a per-engine row stands for four columns.
constexpr fdr_column column_rows[] = {
    {" time secon", "This is the time in seconds into the flight... it really does NOT need to start at 0, though.", false, 1.0f, false},
    {" temp deg C", "Temperature, in degrees C, of the ambient air near the airplane, at your current altitude.", false, 1.0f, false},
    {"  lon degre", "Longitude, in degrees.", false, 1.0f, false},
    {"  lat degre", "Latitude, in degrees.", false, 1.0f, false},
    {"h msl    ft", "Height above mean sea level, in TRUE feet, regardless of any barometric pressure settings or other errors.", false, 3.28084f, false},
    {"h rad    ft", "Radio altimeter indication.", false, 3.28084f, false},
    {" ailn ratio", "This is the aileron deflection, in ratio -1.0 (left) to +1.0 (right)", false, 1.0f, false},
    {" elev ratio", "This is the elevator deflection, in ratio -1.0 (nose down) to +1.0 (nose up)", false, 1.0f, false},
    {" rudd ratio", "This is the rudder deflection, in ratio -1.0 (left) to +1.0 (right)", false, 1.0f, false},
    {" ptch   deg", "Pitch in degrees, positive up.", false, 1.0f, false},
    {" roll   deg", "Roll in degrees, positive right.", false, 1.0f, false},
    {" hdng   deg", "Heading in degrees TRUE.", false, 1.0f, false},
    {"speed  KIAS", "Indicated speed in knots.", false, 1.0f, false},
    {"  VVI ft/mn", "Indicated vertical speed in feet per minute.", false, 1.0f, false},
    {" slip   deg", "Indicated slip in degrees, positive nose-right.", false, 1.0f, false},
    {" turn   deg", "Indicated turn-slip-indicator deflection, degrees positive right.", false, 1.0f, false},
    {" mach     #", "Indicated Mach number.", false, 1.0f, false},
    {"  AOA   deg", "Indicated Angle of Attack.", false, 1.0f, false},
    {"stall  warn", "Stall warning on, 1 or 0.", true, 1.0f, false},
    {" flap  rqst", "Flap handle position, 0.0 is retracted, 1.0 is extended.", false, 1.0f, false},
    {" flap actul", "Flap-1 deflection ratio, 0.0 is retracted, 1.0 is extended.", false, 1.0f, false},
    {" slat ratio", "Slat-1 deflection ratio, 0.0 is retracted, 1.0 is extended.", false, 1.0f, false},
    {" sbrk ratio", "Speedbrake deflection ratio, 0.0 is retracted, 1.0 is extended, 1.5 is ground-deployed.", false, 1.0f, false},
    {" gear handl", "Gear handle: 0 is up, 1 is down.", true, 1.0f, false},
    {"Ngear  down", "Gear #1 (nose?) deployment ratio: 0.0 is retracted, 1.0 is down.", false, 1.0f, false},
    {"Lgear  down", "Gear #2 (left?) deployment ratio: 0.0 is retracted, 1.0 is down.", false, 1.0f, false},
    {"Rgear  down", "Gear #3 (right?) deployment ratio: 0.0 is retracted, 1.0 is down.", false, 1.0f, false},
    {" elev  trim", "Elevator trim, -1.0 is nose down, 1.0 is nose up.", false, 1.0f, false},
    {"NAV-1   frq", "Nav-1 frequency, in a 5-digit integer form with no decimal, like 12150.", true, 1.0f, false},
    {"NAV-2   frq", "Nav-2 frequency, in a 5-digit integer form with no decimal, like 12150", true, 1.0f, false},
    {"NAV-1  type", "Nav-1 type. NONE=0, NDB=2, VOR=3, ILS=4, LOC=5.", true, 1.0f, false},
    {"NAV-2  type", "Nav-2 type. NONE=0, NDB=2, VOR=3, ILS=4, LOC=5.", true, 1.0f, false},
    {"OBS-1   deg", "OBS-1, in degrees 0 to 360.", false, 1.0f, false},
    {"OBS-2   deg", "OBS-2, in degrees 0 to 360.", false, 1.0f, false},
    {"DME-1    nm", "0.0 means no DME found... any positve value means we are getting DME data.", false, 1.0f, false},
    {"DME-2    nm", "0.0 means no DME found... any positve value means we are getting DME data.", false, 1.0f, false},
    {"NAV-1 h-def", "Horizontal (localizer) deflection, -2.5 to 2.5 dots, positive fly right.", false, 1.0f, false},
    {"NAV-2 h-def", "Horizontal (localizer) deflection, -2.5 to 2.5 dots, positive fly right.", false, 1.0f, false},
    {"NAV-1 n/t/f", "Nav-1 NAV/TO/FROM: nav=0, to=1, from=2.", true, 1.0f, false},
    {"NAV-2 n/t/f", "Nav-1 NAV/TO/FROM: nav=0, to=1, from=2.", true, 1.0f, false},
    {"NAV-1 v-def", "Vertical (glideslope) deflection, -2.5 to 2.5 dots, positive fly up.", false, 1.0f, false},
    {"NAV-2 v-def", "Vertical (glideslope) deflection, -2.5 to 2.5 dots, positive fly up.", false, 1.0f, false},
    {"   OM  over", "Over marker, 0/1", true, 1.0f, false},
    {"   MM  over", "Over marker, 0/1", true, 1.0f, false},
    {"   IM  over", "Over marker, 0/1", true, 1.0f, false},
    {"f-dir   0/1", "Flight director on, 0/1.", true, 1.0f, false},
    {"f-dir  ptch", "Flight director pitch, degrees, positive up.", false, 1.0f, false},
    {"f-dir  roll", "Flight director roll, degrees, positive right.", false, 1.0f, false},
    {"ktmac   0/1", "Autopilot is holding knots or mach number (knots=0, mach=1)", true, 1.0f, false},
    {"throt  mode", "Auto-throttle mode: off=1, on=1", true, 1.0f, false},
    {"  hdg  mode", "Autopilot heading mode: 0=wing-level, 1=heading, 2=localizer or other CDI", true, 1.0f, false},
    {"  alt  mode", "Autopilot altitude mode: 3=pitch sync, 4=vvi, 5=airspeed, 6=airspeed with alt arm, 7=alt hold, 8=terrain-follow, 9=glideslope hold", true, 1.0f, false},
    {" hnav  mode", "Localizer CDI is ARMED for capture.", true, 1.0f, false},
    {"glslp  mode", "Glideslope CDI is ARMED for capture.", true, 1.0f, false},
    {" back  mode", "ABack-course on, 0/1.", true, 1.0f, false},
    {"speed selec", "Autopilot speed selection, knots or Mach number.", false, 1.0f, false},
    {"  hdg selec", "Autopilot heading selection, degrees magnetic.", false, 1.0f, false},
    {"  vvi selec", "Autopilot vertical speed selection, feet per minute", false, 1.0f, false},
    {"  alt selec", "Autopilot altitude selection, feet MSL indicated.", false, 1.0f, false},
    {"s-bar in hg", "Barometric pressure dialed into the altimeter, inches HG.", false, 1.0f, false},
    {"   DH    ft", "Decision height dialed into the radio alt, feet AGL.", false, 1.0f, false},
    {"Mcaut   0/1", "Master Caution alerting, 0/1.", true, 1.0f, false},
    {"Mwarn   0/1", "Master Warning alerting, 0/1.", true, 1.0f, false},
    {" GPWS   0/1", "Ground Proximity Warning, 0/1.", true, 1.0f, false},
    {"Mmode   0-4", "Map mode: 0 through 4 can give sme different map results.", true, 1.0f, false},
    {"Mrang   0-6", "Map range: 0 through 6 will give different map ranges.", true, 1.0f, false},
    {"throt ratio", "Throttle ratio 0.0 to 1.0, but emergency settings can actually exceed 1.0.", false, 1.0f, true},
    {"   N1     %", "N1, %, per engine.", false, 1.0f, true},
    {"   N2     %", "N2, %, per engine.", false, 1.0f, true},
    {"  EPR   ind", "Engine Pressure Ratio, per engine.", false, 1.0f, true},
    {"  EGT deg C", "Exhaust gas Temperature, per engine.", false, 1.0f, true},
    {"   FF lb/hr", "Fuel Flow, per engine.", false, 7936.639f, true},
    {" torq ft*lb", "Engine torque, per engine.", false, 0.738192f, true},
    {"p-set   rpm", "Propeller RPM command, per engine.", false, 9.549295f, true},
    {"p-pit   deg", "Propeller pitch, in degrees, per engine.", false, 1.0f, true},
};

constexpr int engine_columns = 4;
// The 66 single columns are followed by 9 engine rows of 4 columns, 102 in all. A single column
// added to the table moves this index and the case numbers in column_value and after_column.
constexpr int first_engine_column = 66;  // counted from 0
// Local start time for a file without a TIME line.
constexpr float noon = 43200.0f;
constexpr double ft_to_m = 0.3048;
constexpr float m_to_ft = 3.28084f;
// Takes 29.92 inches to about 101325 Pa; the constant below is its inverse and must change with
// it.
constexpr float pa_per_inhg = 3386.5308f;
constexpr float inhg_per_pa = 0.00029528743f;
constexpr float ms_per_kt = 0.5144445f;
constexpr int probe_kind = 2753;
constexpr std::size_t tail_chars = 39;   // the design's tail-number text less its end
constexpr std::size_t path_chars = 149;  // what a replay sample can hold
constexpr std::size_t text_chars = 500;  // markers, spoken texts
constexpr int mark_first_connection = 19, mark_last_connection = 37;
constexpr int acft_load_kind = 7;

// The state the columns land in. Columns whose state has no home in the
// flight state yet keep their values here, so they are read and shown.
float elevation_m = 0.0f;
// Fallback storage, one slot per column, so that column_value never returns null; gear columns 25
// to 27 use it when no vehicle is linked.
float unbound[fdr_columns] = {};
float start_time_of_day = noon;
float start_time_of_day_zulu = 0.0f;
// Makes after_column work out the Zulu start once per load, on the first DATA line; load_fdr_file
// sets it back to 0.
int start_time_of_day_zulu_inited = 0;

const fdr_column& row_of(int c, int* engine)
{
  *engine = 0;
  if (c < first_engine_column) return column_rows[c];
  *engine = (c - first_engine_column) % engine_columns;
  // Column 71 is 5 past the first engine column: 5 / 4 = 1 picks the N1 row and 5 % 4 = 1 the
  // second engine.
  return column_rows[first_engine_column + (c - first_engine_column) / engine_columns];
}

float* engine_value(flt_class& f, int group, int e)
{
  flt_engn_class& en = f.engn[static_cast<std::size_t>(e)];
  // The order has to follow the engine rows of column_rows, because group is the row's distance
  // from the first of them.
  float* const values[] = {&en.thro, &en.N1, &en.N2, &en.EPR, &en.EGT_c, &en.FF, &en.TRQ, &en.prop, &en.point_pitch_deg};
  return values[group];
}

// Where column c (0 to 101) is kept; int columns point at an int.
void* column_value(flt_class& f, int c)
{
  // May be null, which the gear columns have to allow for.
  veh_class* v = f.veh_link;
  // The case numbers count columns from 1, while c counts from 0.
  switch (c + 1) {
    case 1: return &xtim.total_running_time;
    case 2: return &f.temperature_ambient_c;
    case 3: return &f.lon_deg;
    case 4: return &f.lat_deg;
    case 5: return &elevation_m;
    case 6: return &f.y_agl;
    case 7: return &f.FC_roll;
    case 8: return &f.FC_ptch;
    case 9: return &f.FC_hdng;
    case 10: return &f.theta;
    case 11: return &f.phi;
    case 12: return &f.psi;
    case 13: return &f.indicated_airspeed;
    case 14: return &f.vh_ind_fpm;
    case 16: return &f.turnrate_roll;
    case 17: return &f.machno;
    case 18: return &f.alpha;
    case 19: return &f.stallwarning;
    case 20: return &f.flaprqst;
    case 21: return &f.flaprat;
    case 22: return &f.slatrat;
    case 23: return &f.sbrkrat;
    case 24: return &f.gear_handle_down;
    case 25:
    case 26:
    case 27:
      // Column indexes 24 to 26 become gear 0 to 2.
      if (v != nullptr) return &v->acf_gear_deploy[c - 24];
      break;
    case 28: return &f.elv_trim;
    case 15: return &indi.slip_deg;
    case 29: return &navi.nav_freq[0];
    case 30: return &navi.nav_freq[2];
    case 31: return &navi.nav_type[navi_nav1];
    case 32: return &navi.nav_type[navi_nav2];
    case 33: return &navi.obs_course[0][0];
    case 34: return &navi.obs_course[0][1];
    case 35: return &navi.nav1_dme_dist_m[0];
    case 36: return &navi.nav1_dme_dist_m[1];
    case 37: return &navi.nav1_hdef_dot[0][0];
    case 38: return &navi.nav1_hdef_dot[1][0];
    case 39: return &navi.nav1_fromto[0][0];
    case 40: return &navi.nav1_fromto[1][0];
    case 41: return &navi.nav1_vdef_dot[0][0];
    case 42: return &navi.nav1_vdef_dot[1][0];
    case 43: return &navi.over_marker[0];
    case 44: return &navi.over_marker[1];
    case 45: return &navi.over_marker[2];
    case 46: return &otto.autopilot_mode;
    case 47: return &otto.flight_director_pitch;
    case 48: return &otto.flight_director_roll;
    case 49: return &otto.airspeed_is_mach;
    case 50: return &otto.autothrottle_enabled;
    case 51: return &otto.heading_mode;
    case 52: return &otto.altitude_mode;
    case 53: return &otto.hnav_armed;
    case 54: return &otto.approach_armed;
    case 55: return &otto.backcourse_on;
    case 56: return &otto.airspeed;
    case 57: return &otto.heading_mag;
    case 58: return &otto.vertical_velocity;
    case 59: return &otto.altitude;
    case 60: return &indi.baro_set_in_hg_pilot;
    case 61: return &navi.radio_altimeter_minimum;
    case 62: return &warn.annunciator[0];
    case 63: return &warn.annunciator[1];
    case 64: return &navi.gpws_pull_up;
    case 65: return &navi.efis_map_mode;
    case 66: return &navi.efis_map_range;
    default:
      if (c >= first_engine_column)
        return engine_value(f, (c - first_engine_column) / engine_columns, (c - first_engine_column) % engine_columns);
      break;
  }
  return &unbound[c];
}

// A number of the file made safe to store: not a number gives 0, and the
// value is held to what the target type can take before it is converted.
void store(void* where, bool is_int, double value)
{
  // strtod accepts "inf" and "nan" and returns infinity on overflow, so such values do arrive
  // here. Infinity becomes the largest double with its sign, which the clamps below bring down to
  // the target's limit.
  if (!std::isfinite(value)) value = std::isnan(value) ? 0.0 : std::copysign(DBL_MAX, value);
  // Converting a double outside the range of int is undefined, hence the clamp before the cast:
  // 1e12 is stored as 2147483647, and 3.9 as 3.
  if (is_int) *static_cast<int*>(where) = static_cast<int>(std::trunc(std::clamp(value, double(INT_MIN), double(INT_MAX))));
  else *static_cast<float*>(where) = static_cast<float>(std::clamp(value, -double(FLT_MAX), double(FLT_MAX)));
}

// One field: blanks and tabs skipped, then up to a comma (taken) or the
// line's end (left).
std::string field(xmap_class& in)
{
  while (in.cur < in.end && (*in.cur == ' ' || *in.cur == '\t')) ++in.cur;
  const char* start = in.cur;
  while (in.cur < in.end && *in.cur != ',' && *in.cur != '\0' && *in.cur != '\r' && *in.cur != '\n') ++in.cur;
  // Blanks before the comma stay in the text, so a key written as "DATA ," does not equal "DATA".
  std::string out(start, in.cur);
  // A line end is not passed, so a short line yields empty fields, which number turns into 0, and
  // the next line is never drawn into this one.
  if (in.cur < in.end && *in.cur == ',') ++in.cur;
  return out;
}

// Drops what is left of the line and then line ends, blank lines and leading blanks, so the cursor
// stands on the next key. Columns beyond the known ones vanish here too.
void next_line(xmap_class& in)
{
  while (in.cur < in.end && *in.cur != '\0' && *in.cur != '\r' && *in.cur != '\n') ++in.cur;
  while (in.cur < in.end && (*in.cur == '\0' || *in.cur == '\r' || *in.cur == '\n' || *in.cur == '\t' || *in.cur == ' '))
    ++in.cur;
}

// An empty field or plain text gives 0, and characters after a number are ignored, so "12ab" reads
// as 12.
double number(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// A digit of a clock or date text: its value, "+" 1, "-" -1, else 0.
int char_value(const std::string& s, std::size_t pos)
{
  // A position past the end counts as 0, so a time of "12:30" has 0 seconds.
  if (pos >= s.size()) return 0;
  const char c = s[pos];
  if (c >= '0' && c <= '9') return c - '0';
  return c == '+' ? 1 : c == '-' ? -1 : 0;
}
int two_digits(const std::string& s, std::size_t pos) { return char_value(s, pos) * 10 + char_value(s, pos + 1); }

// Times of markers and events: every digit counts, wherever it stands.
float event_time(const std::string& s)
{
  double v = 0.0;
  int decimals = 0;
  bool point = false, negative = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      // The cap keeps a long run of digits finite. "12.50" collects 1250 with 2 decimals, and the
      // division below makes it 12.5.
      v = std::min(v * 10.0 + (c - '0'), 1e30);
      if (point) ++decimals;
    } else if (c == '.') {
      point = true;
    } else if (c == '+' || c == '-') {
      // The last sign found decides, even if it stands after the digits.
      negative = c == '-';
    }
  }
  v /= std::pow(10.0, decimals);
  return snap_sane_time(static_cast<float>(negative ? -v : v));
}

std::string bounded(std::string s, std::size_t chars)
{
  // Counts bytes; texts in the file can have any length, while their targets have limits.
  if (s.size() > chars) s.resize(chars);
  return s;
}

bool coordinates_in_range(const flt_class& f, int c)
{
  // Expects column 2 for longitude or 3 for latitude. Both limits are inclusive, so 180 passes and
  // 180.1 raises the alert.
  const float v = c == 2 ? f.lon_deg : f.lat_deg;
  const float limit = c == 2 ? 180.0f : 90.0f;
  if (std::fabs(v) <= limit) return true;
  char shown[64];
  std::snprintf(shown, sizeof shown, "The value I see in the FDR file is: %3.0f.", static_cast<double>(v));
  MACIBM_alert(0, c == 2 ? "Out of range FDR-file longitude!" : "Out of range FDR-file latitude! ", shown, "", "", t_warn);
  return false;
}

// What the columns make follow from them, right after each is in place.
float wrap_into(float a, float lo, float hi)
{
  // Infinity would never come into range by steps of 360, so it is answered first.
  if (!std::isfinite(a)) return lo;
  // A file's number can be huge: step it near the range before walking.
  if (std::fabs(a) > 720.0f) a = std::fmod(a, 360.0f);
  while (a > hi) a -= 360.0f;
  while (a < lo) a += 360.0f;
  // Both ends are allowed: with 0 to 360, 370 becomes 10 while 360 stays 360; with -180 to 180,
  // -190 becomes 170.
  return a;
}

// Every attitude instrument and the compass show the recorded attitude.
void attitude_sources(flt_class& f)
{
  const float pitch = wrap_into(f.theta, -180.0f, 180.0f), roll = wrap_into(f.phi, -180.0f, 180.0f);
  // The file's heading is true and the instruments show magnetic, so the variation is added before
  // wrapping; psi itself stays as read.
  const float heading_mag = wrap_into(f.psi + magv.value, 0.0f, 360.0f);
  for (auto& source : indi.attitude) {
    source[0] = heading_mag;
    source[1] = pitch;
    source[2] = roll;
  }
  indi.compass_heading_deg_mag = heading_mag;
}

// Also runs when handle_line draws the table, so elev_ofs has to be 0 there, or elevation_m would
// shift with every drawn row. A false result ends the line and, in a load, the whole file.
bool after_column(flt_class& f, int c, float elev_ofs)
{
  switch (c + 1) {
    case 3:
    case 4: return coordinates_in_range(f, c);
    case 6: {
      // Position waits for column 6, when longitude, latitude and elevation of this line are all
      // in place. The offset from CALI goes in before the conversion, so the local position
      // includes it.
      elevation_m += elev_ofs;
      // The local start time is turned into Zulu once; later lines just add their own seconds, so
      // a start of 64800 and a time of 30 give 64830.
      if (start_time_of_day_zulu_inited == 0) {
        xtim.local_time_sec = start_time_of_day;
        start_time_of_day_zulu = xtim.zulu_from_locl();
        start_time_of_day_zulu_inited = 1;
      }
      xtim.zulu_time_sec = xtim.total_running_time + start_time_of_day_zulu;
      float x = 0.0f, y = 0.0f, z = 0.0f;
      geoid.lle_to_xyz(f.lon_deg, f.lat_deg, elevation_m, x, y, z);
      f.local_x = x;
      f.local_y = y;
      f.local_z = z;
      break;
    }
    case 12: attitude_sources(f); break;
    // The file has a single flap deflection, so the second flap set follows the first.
    case 21: f.flap2rat = f.flaprat; break;
    // The file holds three gear columns; this waits for the last of them and gives its value to
    // the gears from the fourth on.
    case 27:
      if (f.veh_link != nullptr)
        for (int g = 3; g < veh_gears; ++g) f.veh_link->acf_gear_deploy[g] = f.veh_link->acf_gear_deploy[2];
      break;
    // Availability has no column of its own, so a distance of 0 means that no DME is received.
    case 35: navi.has_dme[0] = navi.nav1_dme_dist_m[0] > 0.0f ? 1 : 0; break;
    case 36: navi.has_dme[1] = navi.nav1_dme_dist_m[1] > 0.0f ? 1 : 0; break;
    default: break;
  }
  return true;
}

}  // namespace

float fdr_display_dat(xmap_class* scanner, int label_mode, float x, float y, const std::string& label, float* value_ptr,
                      int is_int, float scale, const std::string& help)
{
  // With a scanner this call reads one field and draws nothing, so the caller must ignore the
  // returned x.
  if (scanner != nullptr) {
    store(value_ptr, is_int != 0, number(field(*scanner)) / scale);
    return 0.0f;
  }
  constexpr int col_text = 56;
  if (label_mode != 0) {
    OGL_string(col_text, x + 30.0f, 307.0f, label.substr(0, 5), 0.0f, charset_prop, just_right);
    // The length is tested because substr throws when it starts beyond the end of the text.
    OGL_string(col_text, x + 30.0f, 297.0f, label.size() > 6 ? label.substr(6, 5) : "", 0.0f, charset_prop, just_right);
  } else {
    // Integer columns arrive as a float pointer that really points at an int, so they are read as
    // int before scaling.
    const float v = (is_int != 0 ? static_cast<float>(*reinterpret_cast<int*>(value_ptr)) : *value_ptr) * scale;
    // Above 9999 the decimal is dropped to keep the number short: 9500.5 keeps its decimal and
    // 12345.6 shows as 12346.
    OGL_number(col_text, x + 30.0f, y, v, 5, std::fabs(v) > 9999.0f ? 0 : 1, charset_prop, sf_plain, just_right);
  }
  // The hit area is a strip over the full table height, 40 wide out of a column step of 60, so
  // header and values give the same help.
  if (BTN_mouse_x() >= x && BTN_mouse_x() <= x + 40.0f && BTN_mouse_y() >= 0.0f && BTN_mouse_y() <= 315.0f)
    descrip_str = help;
  return x + 60.0f;
}

// Goes through the columns in file order for reading, headings or values, depending on scanner and
// label_mode. A return of 0 means that longitude or latitude was out of range; columns handled
// before that have already changed the live state.
int flt_class::handle_line(xmap_class* scanner, int label_mode, float x, float y, float elev_ofs)
{
  for (int c = 0; c < fdr_columns; ++c) {
    int engine = 0;
    const fdr_column& col = row_of(c, &engine);
    const float next = fdr_display_dat(scanner, label_mode, x, y, col.label, static_cast<float*>(column_value(*this, c)),
                                       col.is_int ? 1 : 0, col.scale, col.help);
    // The returned x means something only when drawing; a read returns 0.
    if (scanner == nullptr) x = next;
    // Done per column and not after the line, since a bad coordinate has to stop the read before
    // the position is derived from it.
    if (!after_column(*this, c, elev_ofs)) return 0;
  }
  return 1;
}

void flt_class::load_fdr_file(const std::string& path)
{
  xmap_class in(path);
  // This and the check below return before anything is cleared, so a file that cannot be read
  // leaves the earlier record in place.
  if (in.begin == nullptr) return;
  constexpr int versions[] = {1, 0};
  if (in.check_file(10001, versions) == 0) return;

  snap_class& record = snap[0];
  record.zero_path();
  record.marks.clear();
  record.sounds.clear();
  record.speech.clear();
  record.fdr_records.clear();
  // Without these resets, a file lacking a TIME line would take over the start time of the one
  // loaded before.
  start_time_of_day = noon;
  start_time_of_day_zulu = 0.0f;
  start_time_of_day_zulu_inited = 0;
  fdr_info = fdr_header{};
  // Stays 0 until a CALI line sets it, so elevations are taken as written up to then.
  float elev_ofs = 0.0f;
  // Starts below zero so that a first sample at time 0 passes the test for increasing time.
  float last_time = -1.0f;
  // The samples of a run of data lines are filed together, which is much
  // quicker than one by one; they are in the record before any other line
  // is handled and whenever the load ends.
  struct pending_samples {
    snap_class& record;
    std::vector<shot_struct> shots;
    void file()
    {
      record.append(shots.data(), static_cast<int>(shots.size()));
      shots.clear();
    }
    // Runs on the early returns too, so samples read before a bad line still reach the record.
    ~pending_samples() { file(); }
  } pending{record, {}};
  constexpr std::size_t samples_per_filing = 256;
  // The list is emptied on reaching this size, so it never has to grow, and clear keeps the room
  // for the next run.
  pending.shots.reserve(samples_per_filing);

  while (!in.at_end()) {
    const std::string key = field(in);
    // Unknown keys come here as well; they match no branch below, and next_line skips them.
    if (key != "DATA") pending.file();
    if (key == "ACFT") {
      std::string p = field(in);
      // Separators are turned before the check, so the test and the load see the same path.
      std::replace(p.begin(), p.end(), '\\', '/');
      fdr_info.acft = bounded(p, path_chars);
      // An empty reason means that the path is accepted. A refused one raises an alert, and the
      // load goes on with the aircraft already there.
      if (const std::string why = acf_path_refusal(p, path_chars); !why.empty()) {
        MACIBM_alert(0, "This FDR file names an aircraft I cannot load.", p, why, "", t_warn);
      } else if (veh_link != nullptr) {
        veh_link->acf_path_rel = p;
        veh_link->load_veh(acft_load_kind, 0);
      }
    } else if (key == "TAIL") {
      fdr_info.tail = bounded(field(in), tail_chars);
      // snprintf cuts the text to the size of the vehicle's array and ends it with a zero.
      if (veh_link != nullptr) std::snprintf(veh_link->acf_tailnum, sizeof veh_link->acf_tailnum, "%s", fdr_info.tail.c_str());
    } else if (key == "TIME") {
      const std::string t = field(in);
      fdr_info.time = bounded(t, 16);
      // "18:15:30" gives 18 * 3600 + 15 * 60 + 30 = 65730 seconds.
      start_time_of_day = static_cast<float>(two_digits(t, 0) * 3600 + two_digits(t, 3) * 60 + two_digits(t, 6));
    } else if (key == "DATE") {
      const std::string d = field(in);
      fdr_info.date = bounded(d, 16);
      // The first pair counts as months of 30 days and the result starts at 0: "01/01" gives 30 +
      // 1 - 31 = 0 and "03/15" gives 74. The clamp keeps odd texts inside one year.
      xtim.local_date_days = static_cast<float>(std::clamp(two_digits(d, 0) * 30 + two_digits(d, 3) - 31, 0, 364));
    } else if (key == "PRES") {
      store(&wxr.barometer_sealevel_pa, false, number(field(in)) * pa_per_inhg);
      char s[32];
      // Printed from the stored value and not from the file's text, so the display shows what the
      // weather really got.
      std::snprintf(s, sizeof s, "%3.2f", static_cast<double>(wxr.barometer_sealevel_pa * inhg_per_pa));
      fdr_info.pres = s;
    } else if (key == "TEMP") {
      // Fahrenheit to Celsius: 59 becomes (59 - 32) / 1.8 = 15.
      store(&wxr.temperature_sealevel_c, false, (number(field(in)) - 32.0) / 1.8);
      char s[32];
      std::snprintf(s, sizeof s, "%1.0f", static_cast<double>(wxr.temperature_sealevel_c * 1.8f + 32.0f));
      fdr_info.temp = s;
    } else if (key == "WIND") {
      // Declarators are evaluated from left to right, so direction takes the first field. As
      // arguments of one call, the two reads would have no fixed order.
      const double dir = number(field(in)), speed = number(field(in));
      // The file has one wind, so it goes into each layer.
      for (int i = 0; i < wxr_layers; ++i) {
        store(&wxr.wind_direction_degt[i], false, dir);
        store(&wxr.wind_speed_kt[i], false, speed);
      }
      char s[64];
      std::snprintf(s, sizeof s, "%1.0f deg @ %1.0f kt", static_cast<double>(wxr.wind_direction_degt[0]),
                    static_cast<double>(wxr.wind_speed_kt[0]));
      fdr_info.wind = s;
    } else if (key == "MARK" || key == "WARN" || key == "TEXT") {
      const float t = event_time(field(in));
      // The text ends at the first comma, as with other fields.
      const std::string text = bounded(field(in), text_chars);
      if (key == "MARK") {
        record.marks.push_back({t, text});
        // Markers also go out over the network while loading, sent by length and without a closing
        // zero.
        for (int c = mark_first_connection; c <= mark_last_connection; ++c) inet.inet_send("MARK", text.data(), text.size(), c);
      } else if (key == "TEXT") {
        record.speech.push_back({t, text});
      } else if (snap_path_is_safe(text.c_str())) {
        // A WARN text is a path to a sound; one that snap_path_is_safe refuses is dropped without
        // an alert.
        record.sounds.push_back({t, text});
      }
    } else if (key == "EVNT") {
      const float t = event_time(field(in));
      // The second field is a length and not an end: a start of 100 with 5 gives 105 as the end.
      record.fdr_records.push_back({t, snap_sane_time(t + event_time(field(in)))});
    } else if (key == "CALI") {
      const double lon = number(field(in)), lat = number(field(in));
      const double ele = number(field(in)) * ft_to_m;
      // Comparisons with not-a-number are false, so such a coordinate fails here; a bad CALI line
      // leaves the earlier offset in force.
      if (std::fabs(lon) <= 180.0 && std::fabs(lat) <= 90.0 && std::isfinite(ele)) {
        geoid.check_ref(static_cast<float>(lon), static_cast<float>(lat));
        float x = 0.0f, y = 0.0f, z = 0.0f;
        geoid.lle_to_xyz(lon, lat, ele, x, y, z);
        const float ground = yter.ret_ter_y_hs(x, z, probe_kind);
        double glon = 0.0, glat = 0.0, gele = 0.0;
        geoid.xyz_to_lle(x, ground, z, glon, glat, gele);
        // Ground found at 103 m where the file says 100 m gives +3, added to the elevation of each
        // later DATA line, so that the recorded airport height meets the terrain.
        elev_ofs = static_cast<float>(gele - ele);
      }
    } else if (key == "DATA") {
      // The return destroys pending, which files the samples read so far.
      if (handle_line(&in, 0, 0.0f, 0.0f, elev_ofs) == 0) return;  // the alert said why
      // Time must strictly increase, so an equal time is refused as well as an earlier one. The
      // offending line is not saved, but its values are already in the live state.
      if (!(xtim.total_running_time > last_time)) {
        MACIBM_alert(0, "Bad FDR file!", "You have multiple entries for the same moment in time.",
                     "Telvor told me that an airplane cannot do 2 different things at the same time.", "", t_warn);
        return;
      }
      // Uses 1000 ft per inch of mercury: at 5000 ft with 30.12 set and 29.92 outside, the
      // altimeter reads 5200 ft.
      h_ind = elevation_m * m_to_ft + 1000.0f * (indi.baro_set_in_hg_pilot - wxr.barometer_sealevel_pa * inhg_per_pa);
      // The file has just the indicated speed, so the other two take the same figure: 100 kt
      // becomes about 51.4 m/s for both.
      groundspeed = true_airspeed = indicated_airspeed * ms_per_kt;
      // Turns N1 from percent into a share of the redline speed, so 50 gives half of
      // acf_RSC_redline_ENGN; without a vehicle there is no redline to use.
      if (veh_link != nullptr)
        for (int e = 0; e < engine_columns; ++e) engn[static_cast<std::size_t>(e)].tacrad = engn[static_cast<std::size_t>(e)].N1 * 0.01f * veh_link->acf_RSC_redline_ENGN;
      // No column tells of ground contact, so each sample is saved as airborne.
      onground_any = onground_all = 0;
      shot_struct& shot = pending.shots.emplace_back();
      // Has to follow the derived values above, so that the sample is taken from a complete state.
      record.snap_save(0, shot, 0);
      // Pending samples are not in the record yet, so both counts are added.
      fdr_info.records = record.size() + static_cast<int>(pending.shots.size());
      if (pending.shots.size() == samples_per_filing) pending.file();
      // Moved on only after the sample is kept, ready for the next line's time test.
      last_time = xtim.total_running_time;
    }
    next_line(in);
  }
}
