/*
 * Fills the airport table from a whole airport file, checking rows as it goes. IO_apt reads the
 * row code and passes it to apt_reader: a header row closes the airport before it and opens the
 * next, other rows add to the last entry of vec_apt. Rows are ignored while skipping is set, which
 * covers the time before the first header, copies of airports already taken and airports with a
 * fault. A faulty airport stays in the table until finish_airport removes it, so the handler that
 * found the fault can run to its end. Layout rows are checked here but not stored; their file span
 * is.
 */
#include "apt/apt_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <limits>

#include "apt/apt_codes.h"
#include "apt/apt_tables.h"
#include "files/scenery_errors.h"
#include "files/file_ops_output.h"
#include "scenery/apt_sign_text.h"
#include "shell/shell_globals.h"
#include "utl/check_len.h"
#include "utl/xmap.h"

namespace {

constexpr int apt_versions[] = {1000, 850, 810, 715, 703, 0};
constexpr float mtr_per_ft = 0.3048f;
constexpr float min_runway_mtr = 0.3048f;  // one foot
// Hundredths of a degree, as in the file: 300 is a 3.00 degree glide slope.
constexpr float default_gls_centideg = 300.0f;
constexpr float land_shoulder_ratio = 0.25f;
constexpr int first_gls_angle_version = 810;

// Row codes this reader acts on.
constexpr int row_old_runway = 10;
constexpr int row_viewpoint = 14;
constexpr int row_start = 15;
constexpr int row_beacon = 18;
constexpr int row_windsock = 19;
constexpr int row_sign = 20;
constexpr int row_lighting_object = 21;
constexpr int row_freq_first = 50;
constexpr int row_freq_atis = 50;
constexpr int row_freq_ground = 53;
constexpr int row_freq_tower = 54;
constexpr int row_freq_last = 56;
constexpr int row_end = 99;
constexpr int row_land_runway = 100;
constexpr int row_water_runway = 101;
constexpr int row_helipad = 102;
constexpr int row_pavement = 110;
constexpr int row_node_first = 111;
constexpr int row_node_last = 116;
constexpr int row_linear_feature = 120;
constexpr int row_boundary = 130;
constexpr int row_flow = 1000;
constexpr int row_flow_wind = 1001;
constexpr int row_flow_ceiling = 1002;
constexpr int row_flow_visibility = 1003;
constexpr int row_flow_time = 1004;

// Rows of the 850 format, and of the 1000 format, by the oldest version
// that knows them.
constexpr int first_850_version = 850;
constexpr int first_1000_version = 1000;
constexpr int first_1000_row = 1000;

// A beacon or windsock further than this from the airport's centre in both
// latitude and longitude is misplaced.
constexpr double max_object_offset_deg = 0.2;
// Both limits are inclusive, so a heading of 0 or 360 and a time of 2400 pass.
constexpr int max_flow_heading = 360;
constexpr int max_flow_time = 2400;
constexpr int sign_reserved_codes[] = {0};

// These node rows carry a control point after the position, so they have four coordinates to read
// instead of two.
bool is_bezier_node(int code) { return code == 112 || code == 114 || code == 116; }

// Fields of a land runway row before the first end's fields, and of one
// end before its position.
constexpr int land_runway_common_fields = 7;
constexpr int land_runway_end_fields = 9;

bool is_header_row(int code)
{
  return code == apt_type_land || code == apt_type_seaplane || code == apt_type_heliport;
}

void skip_words(xmap_class& file, int n)
{
  for (int i = 0; i < n; ++i) file.TXT_str_scan_space(nullptr);
}

// Two integers joined by a dot ("1000.0000"): end 1 before it, end 2 after.
void dotted_pair(xmap_class& file, int& first, int& second)
{
  std::string word;
  file.TXT_str_scan_space(&word);
  const std::size_t dot = word.find('.');
  // Too many digits pin the value at the largest int instead of wrapping.
  auto number = [](const std::string& text) {
    // The limit is the same on both sides of zero, so applying the sign below cannot overflow. The
    // sum is held in a long long because ten times the limit does not fit an int.
    constexpr long long limit = std::numeric_limits<int>::max();
    int sign = 1;
    long long value = 0;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
    for (; i < text.size(); ++i) value = std::clamp(value * 10 + (text[i] - '0'), -limit, limit);
    return sign * static_cast<int>(value);
  };
  first = number(word.substr(0, dot));
  // The dot is tested first, because npos + 1 wraps to 0 and would read the whole word again as
  // end 2.
  second = dot == std::string::npos ? 0 : number(word.substr(dot + 1));
}

float ratio01(float v) { return std::clamp(v, 0.0f, 1.0f); }
int flag01(int v) { return std::clamp(v, 0, 1); }

// The reciprocal end of a designator: 27R -> 09L, 36 -> 18.
void reciprocal_id(const char* end1, char* end2)
{
  // Worked on 27R: 27 + 18 = 45, less 36 is 9, and R turns into L, so the result is 09L. For 36
  // the sum is 54, which comes down to 18. The loops also bring a number from an odd designator
  // back into 1 to 36.
  int n = (end1[0] - '0') * 10 + (end1[1] - '0') + 18;
  while (n > 36) n -= 36;
  while (n < 1) n += 36;
  // A zero letter is printed by %c as a terminator, so a runway without a suffix gets a plain
  // two-digit name.
  char letter = 0;
  switch (end1[2]) {
    case 'L': letter = 'R'; break;
    case 'R': letter = 'L'; break;
    // These suffixes are the same seen from either end.
    case 'C': case 'S': case 'T': letter = end1[2]; break;
    default: break;
  }
  std::snprintf(end2, rwy_id_size, "%02d%c", n, letter);
}

// Paved runways listed without shoulders get a narrow one of their own surface.
void default_shoulders(vec_apt_struct& apt)
{
  constexpr float default_shoulder_ratio = 0.0234375f;
  for (vec_rwy_struct& r : apt.runways) {
    if (r.is_helipad() || r.is_sealane()) continue;
    // A shoulder that the file lists is kept along with its wider ratio; only runways with none go
    // on.
    if (((r.common_flags >> rwy_shoulder_offset) & rwy_shoulder_mask) != shoulder_none) continue;
    if (r.surface() == surf_concrete)
      r.set_shoulder(shoulder_concrete);
    else if (r.surface() == surf_asphalt)
      r.set_shoulder(shoulder_asphalt);
    else
      continue;
    // Replaces the land_shoulder_ratio that the row handlers store for land runways whether or not
    // a shoulder was listed.
    r.shoulder_ratio = default_shoulder_ratio;
  }
}

// Parser state for one file. It holds references to the file, path and key set, so these must
// outlive it. The flags skipping and dropped tell what to do with the rows of the present airport,
// while newer_rows gathers over the whole file.
struct apt_reader {
  apt_reader(xmap_class& f, const std::string& p, int v, std::set<std::int32_t>& keys)
      : file(f), path(p), version(v), seen_keys(keys)
  {
  }
  xmap_class& file;
  const std::string& path;
  int version;
  std::set<std::int32_t>& seen_keys;
  // Starts true because rows before the first header have no airport to go to, and current() needs
  // a table entry.
  bool skipping = true;
  // The airport being read had a fault in a custom package: it is left out
  // when it ends.
  bool dropped = false;
  // A runway-less airport whose old-format rows held a taxiway piece gets
  // a runway there rather than ending the program.
  bool has_taxiway = false;
  // Meaningful only while has_taxiway is set; the next airport's first piece overwrites it.
  vec_rwy_struct first_taxiway;
  // Set by a pavement, line or boundary row and cleared by the next accepted header. Node rows
  // need it.
  bool in_chain = false;
  // Remembered for the whole file, so the version complaint comes once at the end and not for each
  // row.
  bool newer_rows = false;
  std::vector<std::string> flow_names;

  // Needs a non-empty table. The reference is good until the next push_back or pop_back on
  // vec_apt.
  vec_apt_struct& current() { return vec_apt.back(); }
  std::int32_t position() const { return static_cast<std::int32_t>(file.cur - file.begin); }

  // Marks rows that the file's stated version should not have. In an 810 file, row 20, 21 or one
  // from 100 up counts; in an 850 file, one from 1000 up. A version 1000 file sets nothing.
  void note_row_version(int code)
  {
    if (version < first_850_version)
      newer_rows = newer_rows || code == row_sign || code == row_lighting_object || code >= row_land_runway;
    else if (version < first_1000_version)
      newer_rows = newer_rows || code >= first_1000_row;
  }

  // A fault of the airport being read: it ends the program in the
  // install's data; in a custom package the airport is left out and the
  // file reads on.
  void fault(const std::string& line1, const std::string& line2, const std::string& line3, const std::string& line4)
  {
    // One report per airport: a handler runs on after its first fault and may find more.
    if (dropped) return;
    DSF_PackageFault(path, file.TXT_line_num(), line1, line2, line3, line4);
    dropped = true;
    // Makes IO_apt pass over the remaining rows up to the next header. The entry stays in vec_apt
    // until finish_airport, so current() still works for the caller.
    skipping = true;
  }

  // Its key is given back, so a copy in a package of lower priority can
  // still be taken.
  void drop_airport()
  {
    // The key comes from the entry's identifier, so it has to be erased before pop_back removes
    // the entry. skipping stays set, and finish_airport then returns without touching the airport
    // before it.
    seen_keys.erase(apt_icao_key(current().icao));
    vec_apt.pop_back();
    dropped = false;
    has_taxiway = false;
  }

  // Closes the airport being read, if there is one; called at a new header and after the last row.
  // The order counts: the runway check can raise a fault, a dropped airport must leave the table
  // next, and only then is current() known to be the airport that has ended.
  void finish_airport()
  {
    flow_names.clear();
    // Runways left out for ends off the globe were not added, so an airport that had no others
    // fails here as well.
    if (!skipping && current().runways.empty() && !has_taxiway)
      fault("Airport found with no runways!", "Every airport must have at least one runway or helipad.",
            current().name, path);
    if (dropped) drop_airport();
    // While a copy is passed over, the last table entry is an earlier airport, which must not be
    // finished again.
    if (skipping) return;
    vec_apt_struct& apt = current();
    // The code of the next header or end row has been read by now, so the span reaches past it.
    // The layout reader stops on that code.
    apt.file_end = position();
    lone_ground_controller(apt);
    default_shoulders(apt);
    duplicate_runways(apt);
    // An old-format airport of taxiway pieces alone flies from its first
    // piece, as the repairs after loading would make it.
    if (apt.runways.empty() && has_taxiway) {
      xer_write("WARNING: file " + path + " airport " + apt.icao +
                " has no runways.  Please add one or convert a taxiway to a runway!\n");
      // Added after the shoulder and duplicate passes, so this runway takes no part in them. The
      // piece's own designator starts with x and names no runway, hence the fixed 18 and 36.
      vec_rwy_struct rwy = first_taxiway;
      format_rwy_strs("18", rwy.end1_id);
      format_rwy_strs("36", rwy.end2_id);
      apt.runways.push_back(rwy);
    }
    has_taxiway = false;
  }

  // Logs an airport that has a ground frequency (53) but no tower frequency (54); nothing is
  // changed.
  static void lone_ground_controller(const vec_apt_struct& apt)
  {
    const auto& c = apt.freq_codes;
    if (std::find(c.begin(), c.end(), row_freq_ground) != c.end() &&
        std::find(c.begin(), c.end(), row_freq_tower) == c.end())
      xer_write(std::string("We found a solitary GND controller at ") + apt.icao +
                ". Where's his tower controller?\n");
  }

  // Logged only: the data may still be flyable, and the author should see it.
  static void duplicate_runways(const vec_apt_struct& apt)
  {
    for (std::size_t a = 0; a < apt.runways.size(); ++a) {
      const vec_rwy_struct& later = apt.runways[a];
      // Pairs are taken once, later against earlier. A runway is not compared with itself, so a
      // helipad with the same name at both ends does not match its own.
      for (std::size_t b = 0; b < a; ++b) {
        const vec_rwy_struct& earlier = apt.runways[b];
        // Both names are tested against both, so 09/27 is also found when listed again as 27/09.
        // Such a pair is logged twice, once per matching name.
        for (const char* x : {later.end1_id, later.end2_id})
          for (const char* y : {earlier.end1_id, earlier.end2_id}) {
            if (x[0] == 0 || y[0] == 0 || std::strcmp(x, y) != 0) continue;
            xer_write(std::string("We found a duplicate runway ") + later.end1_id + "/" + later.end2_id + " vs " +
                      earlier.end1_id + "/" + earlier.end2_id + " at airport " + apt.icao + "\n");
          }
      }
    }
  }

  // Reads the rest of a header row and opens its airport, unless the identifier is too long or
  // taken. The previous airport is finished first, since it is still the last table entry and its
  // span ends here.
  void header(int code)
  {
    finish_airport();
    const float elevation_ft = file.TXT_flt_scan();
    skip_words(file, 2);
    std::string id;
    std::string name;
    file.TXT_str_scan_space(&id);
    file.TXT_str_scan_eoln(&name);
    // The program keeps identifiers and names in 500-byte buffers: a longer
    // one is a damaged record, not a reason to stop.
    if (static_cast<int>(id.size()) > check_len_limit) {
      xer_write("Airport identifier of " + std::to_string(id.size()) + " characters in " + path +
                "; the airport is skipped.\n");
      skipping = true;
      return;
    }
    if (static_cast<int>(name.size()) > check_len_limit) {
      xer_write("Airport name of " + std::to_string(name.size()) + " characters (" + id + ") in " + path +
                " is cut to " + std::to_string(check_len_limit) + ".\n");
      name.resize(check_len_limit);
    }
    // The set is shared between files, so the airport read first wins and later copies are passed
    // over. drop_airport undoes this insertion.
    if (!seen_keys.insert(apt_icao_key(id)).second) {
      skipping = true;
      return;
    }
    vec_apt_struct apt;
    apt.apt_type = static_cast<std::uint8_t>(code);
    // One place is kept back for the terminator; a longer identifier is cut in the table.
    const std::size_t n = std::min(id.size(), apt_icao_size - 1);
    std::copy_n(id.data(), n, apt.icao);
    apt.file_path = path;
    // The name was read to the line end, so the span starts at the airport's first row and leaves
    // the header out.
    apt.file_start = position();
    apt.file_version = version;
    apt.elevation_mtr = elevation_ft * mtr_per_ft;
    // A leading dash is overwritten with a space, so the name keeps its length.
    if (!name.empty() && name[0] == '-') name[0] = ' ';
    apt.name = std::move(name);
    vec_apt.push_back(std::move(apt));
    skipping = false;
    in_chain = false;
  }

  int airport() const { return static_cast<int>(vec_apt.size()) - 1; }
  // Translates a file code through a table, naming the airport and file for the message. The
  // overload below takes the table's length from its type, so a count cannot go out of step with
  // it.
  int code(int file_code, const int* table, int count, int fallback, const char* what)
  {
    return translate_code(file_code, table, count, fallback, what, airport(), path.c_str(), file);
  }
  template <std::size_t N>
  int code(int file_code, const int (&table)[N], int fallback, const char* what)
  {
    return code(file_code, table, static_cast<int>(N), fallback, what);
  }

  // Does not stop the caller: the runway is still read and added, and goes when the airport is
  // dropped.
  void too_small(const char* what) { fault(what, "Fix this airport!", current().name, path); }

  // A runway end that is no place on the globe would stretch the airport's
  // bounds, and the scenery region placed on them, to nowhere: the row is
  // left out with a scenery error.
  bool ends_on_globe(const vec_rwy_struct& rwy)
  {
    const double ends[2][2] = {{rwy.end1_lat, rwy.end1_lon}, {rwy.end2_lat, rwy.end2_lon}};
    for (const auto& [lat, lon] : ends) {
      // Latitude may be exactly 90 either way. Longitude need only be finite, so 181 passes. The
      // not-finite tests are needed besides the range because they cover longitude too.
      if (std::isfinite(lat) && std::isfinite(lon) && std::fabs(lat) <= 90.0) continue;
      DSF_NonFatalError(path.c_str(),
                        "A runway of airport %s has an end at latitude %f, longitude %f, which is no place on the "
                        "globe.  The runway is left out.",
                        current().icao, lat, lon);
      file.TXT_xer_line();
      // Returns at the first bad end, so a row with two of them gives one error.
      return false;
    }
    return true;
  }

  // Reads a version-independent row 10, which can be a runway, a helipad or a taxiway piece
  // depending on the designator. The columns are read in file order before that choice, since they
  // are the same for the three.
  void old_runway()
  {
    const double lat = file.TXT_dob_scan();
    const double lon = file.TXT_dob_scan();
    std::string designator;
    file.TXT_str_scan_space(&designator);
    const float heading = file.TXT_flt_scan();
    const float length = file.TXT_flt_scan() * mtr_per_ft;
    // Distances in this row are in feet, with both ends in one dotted word; they are turned into
    // metres when stored.
    int displaced1 = 0, displaced2 = 0, stopway1 = 0, stopway2 = 0;
    dotted_pair(file, displaced1, displaced2);
    dotted_pair(file, stopway1, stopway2);
    const float width = file.TXT_flt_scan() * mtr_per_ft;
    const int lighting = file.TXT_int_scan();
    const int surface = code(file.TXT_int_scan(), apt2surface, 1, "Invalid surface code");
    const int shoulder = code(file.TXT_int_scan(), apt2shoulder, 0, "Invalid shoulder code");
    const int markings = code(file.TXT_int_scan(), apt2markings, 0, "Invalid markings code");
    const float smoothness = ratio01(file.TXT_flt_scan());
    const int signs = flag01(file.TXT_int_scan());
    int gls1 = 0, gls2 = 0;
    if (version >= first_gls_angle_version) dotted_pair(file, gls1, gls2);
    // Zero stands for no angle given, as it does in files older than the column: it becomes 300 /
    // 100 = 3.0 degrees, while 350 gives 3.5.
    const float angle1 = (gls1 == 0 ? default_gls_centideg : static_cast<float>(gls1)) / 100.0f;
    const float angle2 = (gls2 == 0 ? default_gls_centideg : static_cast<float>(gls2)) / 100.0f;

    // A taxiway piece is not put among the runways; the layout reader picks it up from the same
    // row. Here it widens the bounds, and the first one is kept as the spare runway.
    if (!designator.empty() && designator[0] == 'x') {
      vec_rwy_struct piece;
      piece.init_from_ctr(lat, lon, heading, length);
      piece.width_mtr = width;
      piece.encode(rwy_surface_type(surface), shoulder_none, smoothness, edge_none, 0, 0, 0, 0, 0, gls_none,
                   gls_none, 0.0f, 0.0f, app_none, app_none, mark_none, mark_none, 0, 0, reil_none, reil_none);
      // Leaves before has_taxiway is set, so a piece off the globe cannot stand in for a runway.
      if (!ends_on_globe(piece)) return;
      add_ends(piece);
      if (!has_taxiway) first_taxiway = piece;
      has_taxiway = true;
      return;
    }
    // Taxiway pieces of the old format may be shapeless; only a runway is held to a size.
    if (width < min_runway_mtr) too_small("The apt data file has a runway width  of less than 1 foot!");
    if (length < min_runway_mtr) too_small("The apt data file has a runway length of less than 1 foot!");

    vec_rwy_struct rwy;
    rwy.init_from_ctr(lat, lon, heading, length);
    format_rwy_strs(designator, rwy.end1_id);
    // A helipad has one name, used for both ends; a runway's second name is worked out from its
    // first.
    const bool helipad = !designator.empty() && designator[0] == 'H';
    if (helipad)
      format_rwy_strs(designator, rwy.end2_id);
    else
      reciprocal_id(rwy.end1_id, rwy.end2_id);

    // Six digits, three per end: glide slope, edge and approach lights. The number 253231 splits
    // into 2, 5, 3 for end 1 and 2, 3, 1 for end 2. Missing leading digits read as 0.
    const int d1 = lighting / 100000 % 10, d2 = lighting / 10000 % 10, d3 = lighting / 1000 % 10;
    const int d4 = lighting / 100 % 10, d5 = lighting / 10 % 10, d6 = lighting % 10;
    const int g1 = code(d1, apt2gls, 0, "Invalid glide slope light type");
    const int g2 = code(d4, apt2gls, 0, "Invalid glide slope light type");
    const int a1 = code(d3, apt2app, 0, "Invalid approach light type");
    const int a2 = code(d6, apt2app, 0, "Invalid approach light type");
    // The middle digit adds up: from 2 edge lights, from 3 REIL, from 4 centre lights, from 5
    // touchdown zone lights. With 5 at end 1 and 3 at end 2, the edge and centre lights are on for
    // the runway and both ends have REIL, but only end 1 has touchdown zone lights.
    const int edge = helipad ? edge_helipad : (d2 > 1 || d5 > 1 ? edge_runway : edge_none);
    // On water this bit stands for buoys, as water_runway uses it, so an old-format water runway
    // gets them.
    const int centre = d2 > 3 || d5 > 3 || surface == surf_water ? 1 : 0;

    rwy.width_mtr = width;
    rwy.end1_displaced_mtr = static_cast<float>(displaced1) * mtr_per_ft;
    rwy.end2_displaced_mtr = static_cast<float>(displaced2) * mtr_per_ft;
    rwy.end1_blastpad_mtr = static_cast<float>(stopway1) * mtr_per_ft;
    rwy.end2_blastpad_mtr = static_cast<float>(stopway2) * mtr_per_ft;
    rwy.shoulder_ratio = land_shoulder_ratio;
    const bool paved = surface == surf_asphalt || surface == surf_concrete;
    rwy.encode(rwy_surface_type(surface), rwy_shoulder_type(shoulder), smoothness, lgt_edge_type(edge), centre,
               signs, !helipad && paved, surface == surf_water, helipad, lgt_gls_type(g1), lgt_gls_type(g2),
               angle1, angle2, lgt_app_type(a1), lgt_app_type(a2), rwy_markings_type(markings),
               rwy_markings_type(markings), d2 > 4, d5 > 4, d2 >= 3 ? reil_uni : reil_none,
               d5 >= 3 ? reil_uni : reil_none);
    if (!ends_on_globe(rwy)) return;
    add_ends(rwy);
    current().runways.push_back(rwy);
  }

  // One runway end as listed in a row, held apart until both are read. Distances are in metres, as
  // in the file.
  struct end_fields {
    std::string id;
    double lat = 0.0, lon = 0.0;
    float displaced = 0.0f, blastpad = 0.0f;
    int markings = 0, app = 0, tdzl = 0, reil = 0;
  };

  // Reads the nine columns of one end, in file order. app_what is the message for a bad approach
  // light code, which differs between the two ends.
  end_fields land_end(const char* app_what)
  {
    end_fields e;
    file.TXT_str_scan_space(&e.id);
    e.lat = file.TXT_dob_scan();
    e.lon = file.TXT_dob_scan();
    e.displaced = file.TXT_flt_scan();
    e.blastpad = file.TXT_flt_scan();
    e.markings = code(file.TXT_int_scan(), apt2markings, 0, "Invalid markings code");
    e.app = code(file.TXT_int_scan(), apt2app850, 0, app_what);
    e.tdzl = flag01(file.TXT_int_scan());
    e.reil = code(file.TXT_int_scan(), apt2reil, 0, "Invalid REIL code");
    return e;
  }

  static void set_ends(vec_rwy_struct& rwy, const end_fields& e1, const end_fields& e2)
  {
    rwy.end1_lat = e1.lat;
    rwy.end1_lon = e1.lon;
    rwy.end2_lat = e2.lat;
    rwy.end2_lon = e2.lon;
    format_rwy_strs(e1.id, rwy.end1_id);
    format_rwy_strs(e2.id, rwy.end2_id);
    // Comes last because build_cache takes no arguments and has just the runway's own fields to
    // work from.
    rwy.build_cache();
  }

  // Reads a land runway row: common columns, then end 1, then end 2. Widths and distances are
  // already in metres, unlike in old_runway.
  void land_runway()
  {
    vec_rwy_struct rwy;
    rwy.width_mtr = file.TXT_flt_scan();
    const int surface = code(file.TXT_int_scan(), apt2surface, 1, "Invalid surface code");
    const int shoulder = code(file.TXT_int_scan(), apt2shoulder, 0, "Invalid shoulder code");
    const float smoothness = ratio01(file.TXT_flt_scan());
    const int centre = flag01(file.TXT_int_scan());
    const int edge = code(file.TXT_int_scan(), apt2edge, 0, "Invalid edge light code");
    const int signs = flag01(file.TXT_int_scan());
    // Two separate statements fix the order of reading; as arguments of one call, the ends could
    // be read in either order.
    const end_fields e1 = land_end("Invalid approach lights code");
    const end_fields e2 = land_end("Invalid app lights code");
    if (rwy.width_mtr < min_runway_mtr) too_small("The apt data file has a runway width of less than 1 foot!");
    rwy.shoulder_ratio = land_shoulder_ratio;
    rwy.end1_displaced_mtr = e1.displaced;
    rwy.end1_blastpad_mtr = e1.blastpad;
    rwy.end2_displaced_mtr = e2.displaced;
    rwy.end2_blastpad_mtr = e2.blastpad;
    set_ends(rwy, e1, e2);
    // Warned about but kept: the water flag passed to encode is 0, so it stays a land runway with
    // a water surface.
    if (surface == surf_water)
      std::printf("WARNING: airport %s (%s) has an 850-style runway with water as a surface type.\n",
                  current().name.c_str(), current().icao);
    rwy.encode(rwy_surface_type(surface), rwy_shoulder_type(shoulder), smoothness, lgt_edge_type(edge), centre,
               signs, 0, 0, 0, gls_none, gls_none, 0.0f, 0.0f, lgt_app_type(e1.app), lgt_app_type(e2.app),
               rwy_markings_type(e1.markings), rwy_markings_type(e2.markings), e1.tdzl, e2.tdzl,
               lgt_reil_type(e1.reil), lgt_reil_type(e2.reil));
    if (!ends_on_globe(rwy)) return;
    add_ends(rwy);
    current().runways.push_back(rwy);
  }

  // Reads a water runway row, which has little more than a width, buoys and two named ends. encode
  // takes the buoys in the place of the centre lights.
  void water_runway()
  {
    vec_rwy_struct rwy;
    rwy.width_mtr = file.TXT_flt_scan();
    const int buoys = flag01(file.TXT_int_scan());
    end_fields e1, e2;
    for (end_fields* e : {&e1, &e2}) {
      file.TXT_str_scan_space(&e->id);
      e->lat = file.TXT_dob_scan();
      e->lon = file.TXT_dob_scan();
    }
    if (rwy.width_mtr < min_runway_mtr) too_small("The apt data file has a runway width  of less than 1 foot!");
    // The ends must be set before ends_on_globe and add_ends, which read the positions from the
    // runway.
    set_ends(rwy, e1, e2);
    rwy.encode(surf_water, shoulder_none, 0.0f, edge_none, buoys, 0, 0, 1, 0, gls_none, gls_none, 0.0f, 0.0f,
               app_none, app_none, mark_none, mark_none, 0, 0, reil_none, reil_none);
    if (!ends_on_globe(rwy)) return;
    add_ends(rwy);
    current().runways.push_back(rwy);
  }

  // Reads a helipad row. It is given by centre, heading and size, so init_from_ctr works out two
  // ends for it and the rest of the program can treat it like a runway.
  void helipad()
  {
    std::string designator;
    file.TXT_str_scan_space(&designator);
    const double lat = file.TXT_dob_scan();
    const double lon = file.TXT_dob_scan();
    const float heading = file.TXT_flt_scan();
    const float length = file.TXT_flt_scan();
    vec_rwy_struct rwy;
    rwy.width_mtr = file.TXT_flt_scan();
    const int surface = code(file.TXT_int_scan(), apt2surface, 1, "Invalid surface code");
    // Markings come before the shoulder here, the other way round from the old runway row.
    const int markings = code(file.TXT_int_scan(), apt2markings, 0, "Invalid markings type");
    const int shoulder = code(file.TXT_int_scan(), apt2shoulder, 0, "Invalid shoulder code");
    const float smoothness = ratio01(file.TXT_flt_scan());
    const int edge = code(file.TXT_int_scan(), heli2edge, 0, "Invalid edge light code");
    if (length < min_runway_mtr) too_small("The apt data file has a runway length of less than 1 foot!");
    if (rwy.width_mtr < min_runway_mtr) too_small("The apt data file has a runway width  of less than 1 foot!");
    rwy.init_from_ctr(lat, lon, heading, length);
    format_rwy_strs(designator, rwy.end1_id);
    format_rwy_strs(designator, rwy.end2_id);
    rwy.encode(rwy_surface_type(surface), rwy_shoulder_type(shoulder), smoothness, lgt_edge_type(edge), 0, 0, 0,
               0, 1, gls_none, gls_none, 0.0f, 0.0f, app_none, app_none, rwy_markings_type(markings),
               rwy_markings_type(markings), 0, 0, reil_none, reil_none);
    if (!ends_on_globe(rwy)) return;
    add_ends(rwy);
    current().runways.push_back(rwy);
  }

  // Widens the bounds over both ends. Called after ends_on_globe, since a single bad coordinate
  // would spoil the bounds for good.
  void add_ends(const vec_rwy_struct& rwy)
  {
    current().add_to_bounds(rwy.end1_lat, rwy.end1_lon);
    current().add_to_bounds(rwy.end2_lat, rwy.end2_lon);
  }

  // A fault told with the airport's name and file; like fault, it returns and the caller carries
  // on.
  void data_alert(const std::string& what, const char* second = "The bad airport is:")
  {
    fault(what, second, current().name, path);
  }

  // The three lists run in parallel, one entry per row at the same index, and must grow together.
  // The name takes the rest of the line, so row() answers true for this one.
  void frequency(int row)
  {
    vec_apt_struct& apt = current();
    const auto freq = static_cast<std::uint16_t>(file.TXT_int_scan());
    std::string name;
    file.TXT_str_scan_eoln(&name);
    apt.freq_codes.push_back(static_cast<std::uint16_t>(row));
    apt.freqs.push_back(freq);
    apt.freq_names.push_back(name + " ");
    // With several ATIS rows, the last one read stays.
    if (row == row_freq_atis) apt.atis_freq = freq;
  }

  // Stores the tower position and its height, which the file gives in feet. A later viewpoint row
  // replaces an earlier one.
  void viewpoint()
  {
    vec_apt_struct& apt = current();
    apt.tower_lat = file.TXT_dob_scan();
    apt.tower_lon = file.TXT_dob_scan();
    apt.tower_height_mtr = file.TXT_flt_scan() * mtr_per_ft;
    file.TXT_int_scan();
  }

  // Beacons and windsocks must stand near the runways read so far.
  bool far_from_airport(double lat, double lon)
  {
    const vec_apt_struct& apt = current();
    // Nothing placed yet: there is no centre to be far from.
    if (apt.lat_min > apt.lat_max) return false;
    const double ctr_lat = (static_cast<double>(apt.lat_min) + apt.lat_max) / 2.0;
    const double ctr_lon = (static_cast<double>(apt.lon_min) + apt.lon_max) / 2.0;
    // Both offsets must be too large: with the centre at 47.0, 8.0, an object at 47.3, 8.1 passes
    // and one at 47.3, 8.3 is far.
    return std::abs(lat - ctr_lat) > max_object_offset_deg && std::abs(lon - ctr_lon) > max_object_offset_deg;
  }

  // The position is stored before it is judged; if it is too far off, the whole airport goes and
  // the stored values with it.
  void beacon()
  {
    const double lat = file.TXT_dob_scan();
    const double lon = file.TXT_dob_scan();
    vec_apt_struct& apt = current();
    apt.beacon_lat = lat;
    apt.beacon_lon = lon;
    apt.beacon_type = code(file.TXT_int_scan(), apt2beacon, 0, "Invalid beacon code");
    if (far_from_airport(lat, lon))
      fault("Found a bad-location beacon!", apt.name, path,
            "Pull this bad-location beacon out of apt.dat or get it within 10 miles of the airport!");
  }

  // Checks the position and stores nothing; the layout reader takes the windsock from the same
  // row.
  void windsock()
  {
    const double lat = file.TXT_dob_scan();
    const double lon = file.TXT_dob_scan();
    if (far_from_airport(lat, lon))
      fault("Found a bad-location windsock!", current().name, path,
            "Pull this bad-location windsock out of apt.dat or get it within 10 miles of the airport!");
  }

  void sign()
  {
    const double lat = file.TXT_dob_scan();
    const double lon = file.TXT_dob_scan();
    // Signs and pavement nodes widen the bounds too, so they shift the centre that later beacon
    // and windsock rows are measured from.
    current().add_to_bounds(lat, lon);
    file.TXT_flt_scan();
    code(file.TXT_int_scan(), sign_reserved_codes, 0, "Invalid taxi sign style code");
    code(file.TXT_int_scan(), apt2size, 0, "Invalid taxi sign style code");
    std::string text;
    file.TXT_str_scan_space(&text);
    REN_check_sign_syntax(text.c_str(), current().icao);
  }

  // Passes over the position and checks the type code; the object itself is read with the layout.
  void lighting_object()
  {
    skip_words(file, 2);
    code(file.TXT_int_scan(), apt2gls850, 0, "Invalid PAPI/VASI code");
  }

  void node(int row)
  {
    // After a fault the coordinates are still read, which does no harm because the airport is
    // removed later.
    if (!in_chain) data_alert("You cannot have a linear section without a new taxiway header");
    const double lat = file.TXT_dob_scan();
    const double lon = file.TXT_dob_scan();
    current().add_to_bounds(lat, lon);
    if (!is_bezier_node(row)) return;
    const double ctl_lat = file.TXT_dob_scan();
    const double ctl_lon = file.TXT_dob_scan();
    // The control point counts towards the bounds although the curve need not reach it.
    current().add_to_bounds(ctl_lat, ctl_lon);
  }

  // Names must be present and, compared letter for letter, unique within the airport;
  // finish_airport clears the list between airports. A refused name is not added.
  void flow_name()
  {
    std::string name;
    file.TXT_str_scan_eoln(&name);
    if (name.empty())
      data_alert("You cannot have a blank flow name!");
    else if (std::find(flow_names.begin(), flow_names.end(), name) != flow_names.end())
      data_alert("You cannot have duplicate flow names!");
    else
      flow_names.push_back(std::move(name));
  }

  // Checks one condition of a flow and stores nothing. A rule belongs to the flow named before it,
  // so at least one name must have been read.
  void flow_rule(int row)
  {
    if (flow_names.empty()) {
      static const char* const outside[] = {
          "ATC Flow Wind rule found outside of a valid flow!", "ATC Flow Ceiling rule found outside of a valid flow!",
          "ATC Flow Visibility rule found outside of a valid flow!", "ATC Flow Time rule found outside of a valid flow!"};
      // The messages are in row code order: a visibility rule, 1003, picks index 1003 - 1001 = 2.
      data_alert(outside[row - row_flow_wind]);
    }
    auto fix = [this](const char* what) { data_alert(what, "Fix this airport!"); };
    switch (row) {
      case row_flow_wind: {
        std::string station;
        file.TXT_str_scan_space(&station);
        if (station.empty()) fix("ATC Flow wind ICAO cannot be blank!");
        for (int i = 0; i < 2; ++i) {
          const int dir = file.TXT_int_scan();
          // The two limits are not compared with each other, so a range through north such as 350
          // to 10 is accepted.
          if (dir < 0 || dir > max_flow_heading) fix("ATC Flow wind direction out of range!");
        }
        if (file.TXT_int_scan() < 0) fix("ATC Flow wind speed cannot be negative!");
        break;
      }
      case row_flow_ceiling:
        file.TXT_str_scan_space(nullptr);
        if (file.TXT_int_scan() < 0) fix("ATC Flow ceiling cannot be negative!");
        break;
      case row_flow_visibility:
        file.TXT_str_scan_space(nullptr);
        if (file.TXT_int_scan() < 0) fix("ATC Flow visibility cannot be negative!");
        break;
      // Row 1004, the one rule code left: a start and an end time.
      default:
        for (int i = 0; i < 2; ++i) {
          const int t = file.TXT_int_scan();
          if (t < 0 || t > max_flow_time) fix("ATC Flow time out of range!");
        }
        break;
    }
  }

  // One row of the airport being read; true when the handler read on to
  // the next line itself.
  bool row(int code)
  {
    switch (code) {
      case row_old_runway: old_runway(); return false;
      case row_land_runway: land_runway(); return false;
      case row_water_runway: water_runway(); return false;
      case row_helipad: helipad(); return false;
      case row_viewpoint: viewpoint(); return false;
      case row_start: start(); return true;
      case row_beacon: beacon(); return false;
      case row_windsock: windsock(); return false;
      case row_sign: sign(); return false;
      case row_lighting_object: lighting_object(); return false;
      case row_pavement:
      case row_linear_feature:
      // The chain headers need no reading here; they just allow the node rows that follow.
      case row_boundary: in_chain = true; return false;
      case row_flow: flow_name(); return true;
      case row_flow_wind:
      case row_flow_ceiling:
      case row_flow_visibility:
      case row_flow_time: flow_rule(code); return false;
      default: break;
    }
    if (code >= row_freq_first && code <= row_freq_last) {
      frequency(code);
      return true;
    }
    if (code >= row_node_first && code <= row_node_last) node(code);
    // Codes that match nothing above are passed over without complaint.
    return false;
  }

  // Adds a start location. An airport that gets none is given a default by IO_apt_fix_broken.
  void start()
  {
    vec_sta_struct sta;
    sta.lat = file.TXT_dob_scan();
    sta.lon = file.TXT_dob_scan();
    sta.heading = file.TXT_flt_scan();
    file.TXT_str_scan_eoln(&sta.name);
    current().starts.push_back(std::move(sta));
  }
};

}  // namespace

// Returns 0 for a file whose version is not accepted and 1 otherwise, even when airports were left
// out. Call it on files in order of priority, with the same seen_keys, since the first copy of an
// airport is the one kept.
int IO_apt(const std::string& path, std::set<std::int32_t>& seen_keys)
{
  xmap_class file(path);
  const int version = file.check_file(ouf_type_text, apt_versions);
  if (version == 0) return 0;

  apt_reader reader{file, path, version, seen_keys};
  while (!file.at_end()) {
    const int code = file.TXT_int_scan();
    // Tested even while skipping, because a header is what ends the skipping. The handler has read
    // to the line end, hence the continue.
    if (is_header_row(code)) {
      reader.header(code);
      continue;
    }
    // A copy passed over is passed over whole, its end row included.
    if (!reader.skipping) {
      reader.note_row_version(code);
      if (code == row_end) break;
      if (reader.row(code)) continue;
    }
    file.TXT_str_scan_eoln(nullptr);
  }
  // The last airport has no header after it, so it is closed here, whether the loop stopped on row
  // 99 or at the end of the file.
  reader.finish_airport();
  if (reader.newer_rows)
    DSF_NonFatalError(path, "This apt.dat file has apt.dat 850 commands but an old version number.  "
                            "Fix the version number on your file please!");
  return 1;
}

void IO_apt_fix_broken()
{
  // The reader already gives a runway-less airport its taxiway runway; an
  // airport without start locations starts at its first runway's centre.
  for (vec_apt_struct& apt : vec_apt) {
    // Airports without runways are passed over because front() needs an element.
    if (!apt.starts.empty() || apt.runways.empty()) continue;
    vec_sta_struct sta;
    sta.lat = apt.runways.front().ctr_lat;
    sta.lon = apt.runways.front().ctr_lon;
    sta.name = "Default";
    apt.starts.push_back(std::move(sta));
  }
}
