/*
 * Turns controller text files into definitions and, later, into controllers. Both steps run the
 * same line scanner with a different callback. The first pass checks each block, collects its data
 * in a block_state and leaves a record in vec_atc with the block's byte range, box and
 * frequencies. ParseController takes such a record, reopens the file and scans that range alone to
 * fill a new controller. The facility and role pairs claimed by earlier packages are passed from
 * file to file, so the package order decides which block wins.
 */
#include "atc/atc_controller_file.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <set>
#include <unordered_map>
#include <string>
#include <utility>

#include "apt/apt_tables.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_controller_scan.h"
#include "atc/atc_utils.h"
#include "files/file_ops_output.h"
#include "files/resource_lookup.h"
#include "files/scenery_errors.h"
#include "files/scenery_packages.h"
#include "utl/debug_log.h"
#include "utl/xmap.h"

// (facility identifier, role), identifiers byte by byte, then by role.
struct ATCClaimedControllers {
  std::set<std::pair<std::string, std::int32_t>> pairs;
};

namespace {

struct block_state {
  bool open = false;
  bool polygon_open = false;
  bool bad = false;  // an error inside the block: the block is dropped
  std::size_t record = 0;
  std::string name, facility, icao;
  std::vector<std::uint16_t> frequencies;
  ATCAirspace airspace;

  // Leaves record untouched: it has a meaning only while open is true.
  void clear()
  {
    open = polygon_open = bad = false;
    name.clear();
    facility.clear();
    icao.clear();
    frequencies.clear();
    airspace.polygons.clear();
  }
};

const char* keyword_word(ATCControllerKeyword k)
{
  switch (k) {
    case atc_kw_name: return "NAME";
    case atc_kw_facility_id: return "FACILITY_ID";
    case atc_kw_icao: return "ICAO";
    case atc_kw_role: return "ROLE";
    case atc_kw_freq: return "FREQ";
    case atc_kw_voice_def: return "VOICE_DEF";
    default: return "";
  }
}

}  // namespace

// The name plays no part in the decision. Airspace roles need at least one polygon and airport
// roles need an airport code; all roles need a facility and a frequency.
bool IsControllerValid(const vec_atc_struct* def, const std::string&, const std::string& facility,
                       const std::string& icao, const std::vector<std::uint16_t>& frequencies,
                       const ATCAirspace& airspace)
{
  if (def == nullptr || def->role == atc_ControllerRole_Invalid) return false;
  if (frequencies.empty() || facility.empty()) return false;
  if (ATCIsAirspaceRole(def->role) && airspace.polygons.empty()) return false;
  if (ATCIsAirportRole(def->role) && icao.empty()) return false;
  return true;
}

bool ATCIsPackageLocalName(const std::string& name)
{
  // The colon test also turns down drive letters such as "C:", which begin with neither slash.
  if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos) return false;
  std::size_t from = 0;
  // Checks the name piece by piece between slashes: "a/../b" fails at its second piece, while
  // "a..b" is one piece and passes. After the last piece from becomes size + 1, which ends the
  // loop.
  while (from <= name.size()) {
    std::size_t to = name.find_first_of("/\\", from);
    if (to == std::string::npos) to = name.size();
    if (name.compare(from, to - from, "..") == 0) return false;
    from = to + 1;
  }
  return true;
}

namespace {

std::string lower(std::string s)
{
  // tolower is undefined for negative values, so a plain char above 127 must go through unsigned
  // char first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// The airport table by identifier, any letter case; the first airport of
// an identifier wins, as in ATCUtilsGetAptByIcao.
struct ATCAirportsByIcao {
  std::unordered_map<std::string, std::int32_t> index;
  ATCAirportsByIcao()
  {
    // Walks the table backwards so that the lowest index is written last and stays when an
    // identifier occurs twice.
    for (std::size_t i = vec_apt.size(); i-- > 0;) index[lower(vec_apt[i].icao)] = static_cast<std::int32_t>(i);
  }
  std::int32_t find(const std::string& icao) const
  {
    const auto it = index.find(lower(icao));
    return it == index.end() ? -1 : it->second;
  }
};

void ATC_parse_controller_file(const std::string& path, ATCClaimedControllers& claimed)
{
  // Building this index walks the whole airport table, so a caller with many files should build it
  // once and use the other overload.
  const ATCAirportsByIcao airports;
  ATC_parse_controller_file(path, claimed, airports);
}

void ATC_parse_controller_file(const std::string& path, ATCClaimedControllers& claimed, const ATCAirportsByIcao& airports)
{
  xmap_class file(path);
  if (file.begin == nullptr) return;
  static const int versions[] = {atc_controller_file_version, 0};
  if (file.check_file(ouf_type_text, versions, atc_controller_file_type) == 0) {
    DSF_NonFatalError(path, "Incorrect file type/version!");
    return;
  }
  const char* data = file.begin;
  block_state b;
  bool any_error = false;
  // This file's pairs are held back until the scan is over. Two blocks of one file with the same
  // facility and role therefore do not shut each other out.
  std::vector<std::pair<std::string, std::int32_t>> made;
  // Reports the problem and marks the file; the block is marked too if one is open, which makes
  // its CONTROLLER_END drop it.
  auto error = [&](const std::string& message) {
    DSF_NonFatalError(path, "%s", message.c_str());
    any_error = true;
    if (b.open) b.bad = true;
  };

  // Scanning starts at file.cur, but offsets count from file.begin, the same base ParseController
  // adds block_begin to.
  ATCScanControllerText(data, static_cast<std::size_t>(file.cur - data), static_cast<std::size_t>(file.end - data),
                        [&](const ATCControllerLine& l) {
    const ATCControllerKeyword k = l.keyword;
    // Polygon and point lines are missing from this list because they are accepted before a
    // CONTROLLER line as well.
    const bool in_block_only = k == atc_kw_name || k == atc_kw_facility_id || k == atc_kw_icao || k == atc_kw_role ||
                               k == atc_kw_freq || k == atc_kw_voice_def;
    if (in_block_only && !b.open) {
      error(std::string("Found ") + keyword_word(k) + " outside of CONTROLLER!");
      return;
    }
    switch (k) {
      case atc_kw_controller: {
        // A block left open is dropped: it has no byte range to build from.
        if (b.open) vec_atc.erase(vec_atc.begin() + static_cast<std::ptrdiff_t>(b.record));
        // Polygons read since the last finished block, outside any block, pass to the block that
        // starts here. Those of an unfinished block are discarded with it.
        const ATCAirspace loose = b.open ? ATCAirspace{} : b.airspace;
        const bool loose_open = b.open ? false : b.polygon_open;
        b.clear();
        b.airspace = loose;
        b.polygon_open = loose_open;
        vec_atc_struct def;
        def.file_path = path;
        def.block_begin = static_cast<std::int32_t>(l.begin);
        vec_atc.push_back(def);
        // The open block's record is the last element of vec_atc until the block ends. Erasing it
        // therefore never shifts the index of an accepted definition, which is the identity of its
        // controller.
        b.record = vec_atc.size() - 1;
        b.open = true;
        break;
      }
      case atc_kw_name: b.name = l.text; break;
      case atc_kw_facility_id: b.facility = l.text; break;
      case atc_kw_icao:
        b.icao = l.text;
        if (l.text.empty()) {
          error("Found ICAO flag but no code!");
        } else {
          // An unknown code gives -1, and the error then marks the block to be dropped.
          vec_atc[b.record].airport_index = airports.find(l.text);
          if (vec_atc[b.record].airport_index < 0) error("Invalid ICAO code found!");
        }
        break;
      case atc_kw_role:
        vec_atc[b.record].role = static_cast<ATCControllerRole>(ATCControllerRoleFromWord(l.text));
        if (vec_atc[b.record].role == atc_ControllerRole_Invalid) error("Invalid ROLE type defined!");
        break;
      case atc_kw_freq: {
        const int f = l.int1;
        // The range is in 10 kHz units, so 12335 passes. It also guarantees that the value fits
        // the 16-bit list entry.
        if (f < atc_freq_min || f > atc_freq_max) {
          error("Invalid FREQ: " + std::to_string(f) + "!");
        } else {
          bool dup = false;
          for (std::uint16_t g : b.frequencies) dup = dup || g == f;
          if (dup)
            error("Duplicate FREQ: " + std::to_string(f) + "!");
          else
            b.frequencies.push_back(static_cast<std::uint16_t>(f));
        }
        break;
      }
      case atc_kw_polygon_begin:
        if (b.polygon_open) {
          error("Found AIRSPACE_POLYGON inside of AIRSPACE_POLYGON!");
        } else {
          ATCPrism p;
          // Heights are given in feet and kept in metres: 1000 becomes 304.8.
          p.floor = static_cast<float>(l.int1) * 0.3048f;
          p.ceiling = static_cast<float>(l.int2) * 0.3048f;
          b.airspace.polygons.push_back(p);
          b.polygon_open = true;
        }
        break;
      // The line gives latitude first, while Point2 holds longitude in x, hence the swapped order.
      case atc_kw_point:
        if (!b.polygon_open)
          error("Found POINT outside of AIRSPACE_POLYGON_BEGIN!");
        else
          b.airspace.polygons.back().points.push_back(Point2{l.dec2, l.dec1});
        break;
      // After an error here the polygon stays open, which by itself is enough to fail the block at
      // its end.
      case atc_kw_polygon_end:
        if (!b.polygon_open)
          error("Found AIRSPACE_POLYGON_END with no matching AIRSPACE_POLYGON_BEGIN!");
        else if (b.airspace.polygons.back().points.size() < 3)
          error("Fewer than 3 POINTS were defined in this AIRSPACE_POLYGON!");
        else
          b.polygon_open = false;
        break;
      // The name is only checked in this pass; the voice is loaded when the controller is built.
      case atc_kw_voice_def:
        if (!ATCIsPackageLocalName(l.text)) error("VOICE_DEF must name a file inside its package!");
        break;
      case atc_kw_controller_end: {
        if (!b.open) {
          error("Found CONTROLLER_END without a matching CONTROLLER begin!");
          b.clear();
          break;
        }
        vec_atc_struct& def = vec_atc[b.record];
        const std::pair<std::string, std::int32_t> key{b.facility, def.role};
        // This test comes before the validity check, so a block that an earlier package already
        // supplied is skipped with a warning and not reported as invalid, even if it has errors.
        if (claimed.pairs.count(key) != 0) {
          zarvex_log_write(zarvex_log_warning, "ATC",
                           "Skipping controller %s:%s because a higher priority scenery pack made them already.",
                           b.facility.c_str(), ATCRoleText(def.role));
          vec_atc.erase(vec_atc.begin() + static_cast<std::ptrdiff_t>(b.record));
        } else if (b.bad || b.polygon_open ||
                   !IsControllerValid(&def, b.name, b.facility, b.icao, b.frequencies, b.airspace)) {
          vec_atc.erase(vec_atc.begin() + static_cast<std::ptrdiff_t>(b.record));
          b.open = false;  // the report below belongs to no block any more
          error("Found Invalid Controller!");
        } else {
          def.frequencies = b.frequencies;
          for (const ATCPrism& p : b.airspace.polygons)
            for (const Point2& q : p.points) {
              // The record starts with minimum 9.9e9 and maximum -9.9e9, so the first point sets
              // all four sides. A definition without polygons keeps the empty box.
              const float lon = static_cast<float>(q.x), lat = static_cast<float>(q.y);
              def.west = std::min(def.west, lon);
              def.east = std::max(def.east, lon);
              def.south = std::min(def.south, lat);
              def.north = std::max(def.north, lat);
            }
          // Set for accepted blocks alone; ParseController refuses a record whose end does not lie
          // after its beginning.
          def.block_end = static_cast<std::int32_t>(l.end);
          made.push_back(key);
        }
        b.clear();
        break;
      }
    }
  });
  // A block the file never closed has no byte range: it is dropped.
  if (b.open) vec_atc.erase(vec_atc.begin() + static_cast<std::ptrdiff_t>(b.record));
  // Third-party data never stops the simulator: the bad blocks are gone and
  // the file's good ones stay.
  if (any_error) DSF_NonFatalError(path, "Found fatal error!");
  for (const auto& key : made) claimed.pairs.insert(key);
}

void ATC_parse_controller_files()
{
  ATCClaimedControllers claimed;
  const ATCAirportsByIcao airports;
  // The claimed pairs grow from package to package, so the order of this list is the order of
  // priority.
  for (const std::string& package : scenery_packages)
    ATC_parse_controller_file(package + atc_controller_file_name, claimed, airports);
}

bool ATCParserInitialize() { return true; }
bool ATCParserShutdown() { return true; }

// Builds a controller from its definition's block, or returns null if the definition is generated,
// its file cannot be opened or the block is no longer where it was. The controller is allocated
// here and handed to the caller.
ATCController* ATCController::ParseController(std::int32_t index)
{
  if (index < 0 || static_cast<std::size_t>(index) >= vec_atc.size()) return nullptr;
  const vec_atc_struct& def = vec_atc[static_cast<std::size_t>(index)];
  if (def.IsGenerated() || def.block_begin < 0 || def.block_end <= def.block_begin) return nullptr;
  xmap_class file(def.file_path);
  if (file.begin == nullptr) return nullptr;
  // The file may have changed since the first pass: the range must still
  // lie inside it and open a block.
  const std::size_t size = static_cast<std::size_t>(file.end - file.begin);
  const std::size_t from = static_cast<std::size_t>(def.block_begin), to = static_cast<std::size_t>(def.block_end);
  static constexpr char opener[] = "CONTROLLER";
  // The tests run in this order so that the string is taken from the file only once the range is
  // known to lie inside it and to hold the ten letters of the opener.
  if (to > size || to - from < sizeof opener - 1 || std::string(file.begin + from, sizeof opener - 1) != opener)
    return nullptr;

  const std::string name = atc_controller_file_name;
  // Cutting the fixed file name off the path leaves the package folder, in which the voice file is
  // looked up.
  const std::string package =
      def.file_path.size() >= name.size() ? def.file_path.substr(0, def.file_path.size() - name.size()) : std::string();
  auto* c = new ATCController(index);
  // Points gather here and reach the polygon at its end line, because ATCFinishPrism needs the
  // full list to work out bounds and convexity.
  std::vector<Point2> pending;
  ATCScanControllerText(file.begin, from, to, [&](const ATCControllerLine& l) {
    switch (l.keyword) {
      case atc_kw_name: c->SetName(l.text); break;
      case atc_kw_facility_id: c->SetFacilityId(l.text); break;
      case atc_kw_icao:
        // The airport cab is shared: the registry returns the existing one for this code or makes
        // it.
        if (!l.text.empty() && gControllerDb != nullptr) c->SetCab(gControllerDb->FindOrCreateControllerCab(l.text));
        break;
      case atc_kw_role:
        // An unknown word leaves the role the controller already has.
        if (const int r = ATCControllerRoleFromWord(l.text); r != atc_ControllerRole_Invalid)
          c->SetRole(static_cast<ATCControllerRole>(r));
        break;
      case atc_kw_freq: c->Frequencies().push_back(static_cast<std::uint16_t>(l.int1)); break;
      case atc_kw_polygon_begin: {
        ATCPrism p;
        p.floor = static_cast<float>(l.int1) * 0.3048f;
        p.ceiling = static_cast<float>(l.int2) * 0.3048f;
        c->Airspace().polygons.push_back(p);
        pending.clear();
        break;
      }
      case atc_kw_point: pending.push_back(Point2{l.dec2, l.dec1}); break;
      case atc_kw_polygon_end:
        if (!c->Airspace().polygons.empty()) {
          c->Airspace().polygons.back().points = pending;
          ATCFinishPrism(c->Airspace().polygons.back());
        }
        break;
      case atc_kw_voice_def:
        if (ATCIsPackageLocalName(l.text)) {
          // The lookup takes the whole-degree square of the box centre. floor matters west and
          // south of zero: -121.9 must give -122, where a plain cast would give -121. An empty box
          // has its centre at 0, 0.
          const int lon = static_cast<int>(std::floor((def.west + def.east) * 0.5f));
          const int lat = static_cast<int>(std::floor((def.south + def.north) * 0.5f));
          std::string voice;
          DSF_LocateResourcePrimary(lon, lat, 0, l.text, package, false, voice, 0);
          ATC_parse_voice(voice, c->Voice());
        }
        break;
      default: break;
    }
  });
  return c;
}
