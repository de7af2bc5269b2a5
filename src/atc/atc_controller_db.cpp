/*
 * Builds the controller definitions in vec_atc and keeps the living controllers that are made from
 * them. Initialize reads the files, then BuildDefinitions adds airport positions and settles
 * frequency clashes, with conflict_index supplying the pairs worth testing. A controller's
 * identifier is its index in vec_atc, so controllers must be created only after the build, which
 * can erase entries and shift the rest. The Find methods walk gControllers in creation order, and
 * that order decides ties. Cabs are shared between controllers of one airport through cabs_.
 */
#include "atc/atc_controller_db.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_controller_db_link.h"
#include "atc/atc_controller_file.h"
#include "atc/atc_utils.h"
#include "files/resource_lookup.h"
#include "utl/debug_log.h"

std::vector<ATCController*>& gControllers = *new std::vector<ATCController*>;
// While this is null, the link's registry lookups answer null and its registry commands do
// nothing.
ATCControllerDb* gControllerDb = nullptr;

namespace {

// Frequency row codes of the airport file: role r is code 51 + r.
constexpr std::uint16_t code_del = 52;
constexpr std::uint16_t code_gnd = 53;
constexpr std::uint16_t code_twr = 54;

// The 25 kHz channels from 118.000 to 136.950 MHz, in kHz.
constexpr int raster_first_khz = 118000;
constexpr int raster_last_khz = 136950;
constexpr int raster_step_khz = 25;

// The codes and frequencies are parallel arrays; the walk stops at the shorter one, so an entry
// without its partner is ignored.
std::vector<std::uint16_t> freqs_of_code(const vec_apt_struct& apt, std::uint16_t code)
{
  std::vector<std::uint16_t> out;
  for (std::size_t i = 0; i < apt.freqs.size() && i < apt.freq_codes.size(); ++i)
    if (apt.freq_codes[i] == code) out.push_back(apt.freqs[i]);
  return out;
}

// Null when the definition names no valid airport. The pointer goes straight into vec_apt, so it
// must not be kept across a change to that vector.
const vec_apt_struct* airport_of(const vec_atc_struct& d)
{
  if (d.airport_index < 0 || static_cast<std::size_t>(d.airport_index) >= vec_apt.size()) return nullptr;
  return &vec_apt[static_cast<std::size_t>(d.airport_index)];
}

// Both boxes need p1 as the lower and p2 as the upper corner. The comparisons are inclusive, so
// boxes that only touch overlap.
bool boxes_overlap(const Bbox2& a, const Bbox2& b)
{
  return a.p1.x <= b.p2.x && b.p1.x <= a.p2.x && a.p1.y <= b.p2.y && b.p1.y <= a.p2.y;
}

// Sorts the corners, as boxes_overlap relies on p1 being the minimum.
Bbox2 airport_box(const vec_apt_struct& apt)
{
  return Bbox2{{std::min(apt.lon_min, apt.lon_max), std::min(apt.lat_min, apt.lat_max)},
               {std::max(apt.lon_min, apt.lon_max), std::max(apt.lat_min, apt.lat_max)}};
}

bool has_freq(const std::vector<std::uint16_t>& v, std::uint16_t f) { return std::find(v.begin(), v.end(), f) != v.end(); }

// The pairs of definitions that CouldControllersConflict may accept, from
// grid cells: airport positions by their reference point (for their
// neighbours within range) and every definition by the cells its box
// covers (for the airport-airspace overlaps). The full pairwise test over
// a world's definitions would be quadratic.
class conflict_index {
 public:
  // Keeps a reference to defs and stores plain indices, so definitions must not be added, removed
  // or moved while the index is in use. Changing frequencies is harmless, since they play no part
  // in it.
  explicit conflict_index(const std::vector<vec_atc_struct>& defs) : defs_(defs)
  {
    for (std::size_t i = 0; i < defs.size(); ++i) {
      const vec_atc_struct& d = defs[i];
      const bool airspace = ATCIsAirspaceRole(d.role);
      const bool airport = ATCIsAirportRole(d.role) && airport_of(d) != nullptr;
      if (!airspace && !airport) continue;
      if (airport) {
        const Point2 p = ATCUtilsAptRefPoint(*airport_of(d));
        near_[key(cell_of(p.x), cell_of(p.y))].push_back(i);
      }
      (airspace ? all_airspace_ : all_airport_).push_back(i);
      auto& cells = airspace ? airspace_cells_ : airport_cells_;
      auto& everywhere = airspace ? airspace_everywhere_ : airport_everywhere_;
      // for_cells refuses a box before visiting its first cell, so a definition is either in the
      // grid or in the everywhere list, never in part of both.
      if (!for_cells(d.NormalisedBox(), [&](std::int64_t k) { cells[k].push_back(i); })) everywhere.push_back(i);
    }
  }

  // Every index but i that may conflict with i, ascending.
  void candidates(std::size_t i, std::vector<std::size_t>& out) const
  {
    out.clear();
    const vec_atc_struct& d = defs_[i];
    const bool airspace = ATCIsAirspaceRole(d.role);
    if (!airspace && !(ATCIsAirportRole(d.role) && airport_of(d) != nullptr)) return;
    // The other kind, by box.
    const auto& cells = airspace ? airport_cells_ : airspace_cells_;
    // Oversized boxes are in no cell and have to be added by hand to each search of their kind.
    const auto& everywhere = airspace ? airport_everywhere_ : airspace_everywhere_;
    out.insert(out.end(), everywhere.begin(), everywhere.end());
    if (!for_cells(d.NormalisedBox(), [&](std::int64_t k) {
          if (const auto it = cells.find(k); it != cells.end()) out.insert(out.end(), it->second.begin(), it->second.end());
        }))
      out = airspace ? all_airport_ : all_airspace_;
    if (!airspace) {
      // Airport neighbours within range.
      const Point2 p = ATCUtilsAptRefPoint(*airport_of(d));
      const int cy = cell_of(p.y);
      // A degree of longitude shrinks towards the poles, so the search must widen in x. The cosine
      // is taken one cell nearer the pole, where the shrinking is stronger, and is held at 0.01 or
      // more to keep the span finite. At latitude 60 it is about 0.496, so 0.1667 / (0.25 * 0.496)
      // is 1.34, rounded up to 2, and with the spare cell span_x is 3.
      const double coslat = std::max(0.01, std::cos(std::min(89.9, std::fabs(p.y) + cell_deg) * M_PI / 180.0));
      const int span_x = static_cast<int>(std::ceil(range_deg / (cell_deg * coslat))) + 1;
      const int cx = cell_of(p.x);
      // One row either way is enough: the range of 10 nm is about 0.167 degrees of latitude, less
      // than a cell of 0.25.
      for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - span_x; x <= cx + span_x; ++x)
          if (const auto it = near_.find(key(x, y)); it != near_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    }
    out.erase(std::remove(out.begin(), out.end(), i), out.end());
    // One definition can turn up through several cells. Sorting lets unique drop the repeats and
    // gives BuildDefinitions the ascending order its pair walk depends on.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }

 private:
  using grid = std::unordered_map<std::int64_t, std::vector<std::size_t>>;
  static constexpr double cell_deg = 0.25;
  static constexpr double range_deg = atc_conflict_range_nm / 60.0;
  static constexpr int cells_x = static_cast<int>(360.0 / cell_deg);
  // Boxes wider than this many cells count as covering everything.
  static constexpr int max_cells = 4096;
  // Serves longitude and latitude alike: -180 gives cell 0 and latitude 45 gives 900. Floor keeps
  // values below -180 in cells of their own, where a plain cast would merge them with cell 0.
  static int cell_of(double deg) { return static_cast<int>(std::floor((deg + 180.0) / cell_deg)); }
  static std::int64_t key(int x, int y)
  {
    // Wraps x around the date line, so x = -1 becomes 1439 and longitude 180, cell 1440, becomes
    // 0. Latitude cells reach only 1080 at the north pole, so the factor of 100000 keeps the
    // columns apart.
    return static_cast<std::int64_t>(((x % cells_x) + cells_x) % cells_x) * 100000 + y;
  }
  // Calls f with every cell the box covers; false for a box too large to walk.
  template <typename F>
  static bool for_cells(const Bbox2& b, F f)
  {
    // Written as negated comparisons so that a NaN corner is refused too, before it is cast to an
    // integer.
    if (!(b.p2.x - b.p1.x < 360.0) || !(b.p2.y - b.p1.y < 180.0)) return false;
    const int x0 = cell_of(b.p1.x), x1 = cell_of(b.p2.x), y0 = cell_of(b.p1.y), y1 = cell_of(b.p2.y);
    if (static_cast<long>(x1 - x0 + 1) * (y1 - y0 + 1) > max_cells) return false;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) f(key(x, y));
    return true;
  }
  const std::vector<vec_atc_struct>& defs_;
  grid near_;
  grid airport_cells_, airspace_cells_;
  std::vector<std::size_t> airport_everywhere_, airspace_everywhere_;
  std::vector<std::size_t> all_airport_, all_airspace_;
};

}  // namespace

// Ground is compared with tower, delivery with both tower and ground, and one common frequency is
// enough. Delivery on 12190 with ground on 12190 and 12170 is shared. A null airport or a code
// other than 52 and 53 gives false, so tower is never shared.
bool IsSharedRole(const vec_apt_struct* apt, const std::uint16_t& code)
{
  if (apt == nullptr || (code != code_del && code != code_gnd)) return false;
  const std::vector<std::uint16_t> own = freqs_of_code(*apt, code);
  if (own.empty()) return true;
  std::vector<std::uint16_t> higher = freqs_of_code(*apt, code_twr);
  if (code == code_del) {
    const std::vector<std::uint16_t> gnd = freqs_of_code(*apt, code_gnd);
    higher.insert(higher.end(), gnd.begin(), gnd.end());
  }
  for (std::uint16_t f : own)
    if (has_freq(higher, f)) return true;
  return false;
}

bool ATCUtilsIsTopLevelCenter(const ATCController* c)
{
  return c != nullptr && c->GetRole() == atc_ControllerRole_Ctr && c->GetName() == "TopLevel";
}

// The traffic reaches the controllers through the link while the registry
// lives, unless a test has put its own in.
ATCControllerDb::ATCControllerDb()
{
  if (gATCControllerLink == nullptr) gATCControllerLink = &ATCControllerDbLink();
}

ATCControllerDb::~ATCControllerDb()
{
  // Compares addresses, so a link that was put in from elsewhere stays in place.
  if (gATCControllerLink == &ATCControllerDbLink()) gATCControllerLink = nullptr;
}

bool ATCControllerDb::Initialize()
{
  // The files come first: BuildDefinitions generates only the positions that they have left open.
  ATC_parse_controller_files();
  BuildDefinitions();
  return true;
}

// Appending comes first and erasing last, because the index and the lists in between hold
// positions in vec_atc. Phase B only marks definitions for rewriting or removal, though it may
// already shorten or empty their frequency lists.
void ATCControllerDb::BuildDefinitions()
{
  // Phase A: generated delivery, ground and tower positions.
  std::set<std::pair<std::int32_t, std::int32_t>> from_files;
  // Airport and role pairs already defined; a definition from a file wins over a generated one.
  for (const vec_atc_struct& d : vec_atc) from_files.insert({d.airport_index, d.role});
  for (std::size_t a = 0; a < vec_apt.size(); ++a) {
    const vec_apt_struct& apt = vec_apt[a];
    // Without a tower frequency an airport gets no generated position at all, not even ground or
    // delivery.
    if (!has_freq(apt.freq_codes, code_twr)) continue;
    for (std::int32_t role = atc_ControllerRole_Del; role <= atc_ControllerRole_Twr; ++role) {
      if (from_files.count({static_cast<std::int32_t>(a), role}) != 0) continue;
      const std::uint16_t code = static_cast<std::uint16_t>(51 + role);
      const std::vector<std::uint16_t> f = freqs_of_code(apt, code);
      // No separate position for a shared role: FindEffectiveControllerForFacility then falls
      // through to the next higher one that is alive.
      if (f.empty() || IsSharedRole(&apt, code)) continue;
      vec_atc_struct d;
      d.role = static_cast<ATCControllerRole>(role);
      d.airport_index = static_cast<std::int32_t>(a);
      d.frequencies = f;
      const Point2 ref = ATCUtilsAptRefPoint(apt);
      // Each edge comes from a point 5 nm out on one of the four main courses, so the box gets
      // wider in degrees of longitude at high latitudes.
      d.west = static_cast<float>(ATCUtilsFindPoint(ref, 270, atc_generated_box_nm).x);
      d.east = static_cast<float>(ATCUtilsFindPoint(ref, 90, atc_generated_box_nm).x);
      d.south = static_cast<float>(ATCUtilsFindPoint(ref, 180, atc_generated_box_nm).y);
      d.north = static_cast<float>(ATCUtilsFindPoint(ref, 0, atc_generated_box_nm).y);
      vec_atc.push_back(d);
    }
  }

  // Phase B: clashes, each pair once, in the order of a full pairwise walk.
  const conflict_index index(vec_atc);
  std::vector<std::size_t> rewrite, removal, near;
  for (std::size_t i = 0; i < vec_atc.size(); ++i) {
    index.candidates(i, near);
    for (std::size_t k : near) {
      // A pair is met from both sides; only the visit from the lower index counts.
      if (k <= i) continue;
      vec_atc_struct& a = vec_atc[i];
      vec_atc_struct& b = vec_atc[k];
      // The lists are tested again for each pair, since an earlier pair may have emptied one of
      // them.
      if (a.frequencies.empty() || b.frequencies.empty() || !CouldControllersConflict(&a, &b)) continue;
      bool shared = false;
      for (std::uint16_t f : a.frequencies) shared = shared || has_freq(b.frequencies, f);
      if (!shared) continue;
      // The position with the smaller role gives way, and on equal roles the earlier definition
      // does. With ground at i and tower at k, b.role < a.role is false, so ground at i is the one
      // rewritten.
      const std::size_t lower = b.role < a.role ? k : i;
      if (ATCIsAirportRole(a.role) && ATCIsAirportRole(b.role)) {
        // Neither pointer can be null here: CouldControllersConflict accepts two airport positions
        // only when both airports exist.
        const vec_apt_struct* pa = airport_of(a);
        const vec_apt_struct* pb = airport_of(b);
        // Airports within range whose boxes stay apart may keep the same frequency.
        if (!boxes_overlap(airport_box(*pa), airport_box(*pb))) continue;
        const bool land_a = pa->apt_type == apt_type_land, land_b = pb->apt_type == apt_type_land;
        if (land_a != land_b) {
          // A land airport wins over one of another type. Emptying the loser's list at once keeps
          // it out of all later pairs, so it causes no needless rewrites before phase D erases it.
          vec_atc_struct& loser = land_a ? b : a;
          loser.frequencies.clear();
          removal.push_back(land_a ? k : i);
        } else {
          zarvex_log_write(zarvex_log_warning, "ATC", "Found overlapping airports with overlapping controller freqs at %s and %s!",
                           a.AirportIcao().c_str(), b.AirportIcao().c_str());
          rewrite.push_back(lower);
        }
      } else if (!CanResolveMultiFreqConflict(&a, &b)) {
        // An airport position against an airspace: dropping the shared frequencies is tried first,
        // and a new one is given only if that would leave both without any.
        rewrite.push_back(lower);
      }
    }
  }

  // Phase C: new frequencies for the rewrite list.
  for (std::size_t r : rewrite) {
    std::set<std::uint16_t> used;
    index.candidates(r, near);
    // Collects from every definition that could clash, not just the one that did, so the new
    // channel starts no clash with another neighbour. The lists are read as they stand now, with
    // earlier rewrites included.
    for (std::size_t x : near)
      if (CouldControllersConflict(&vec_atc[r], &vec_atc[x]))
        used.insert(vec_atc[x].frequencies.begin(), vec_atc[x].frequencies.end());
    for (std::uint16_t& f : vec_atc[r].frequencies) {
      if (used.count(f) == 0) continue;
      const std::uint16_t now = GetUnallocatedFreq(used);
      zarvex_log_write(zarvex_log_warning, "ATC", "Rewrote %s %s's freq: %d to %d for being in conflict!",
                       vec_atc[r].AirportIcao().c_str(), ATCRoleText(vec_atc[r].role), f, now);
      f = now;
      // Keeps a second clashing frequency of the same definition from getting the same channel.
      used.insert(now);
    }
  }

  // Phase D: removals, from the back so the indices stay valid.
  std::sort(removal.begin(), removal.end());
  removal.erase(std::unique(removal.begin(), removal.end()), removal.end());
  // Definitions behind an erased one move down, so an index taken before this point may name a
  // different definition afterwards.
  for (auto it = removal.rbegin(); it != removal.rend(); ++it) vec_atc.erase(vec_atc.begin() + static_cast<std::ptrdiff_t>(*it));
}

// Tells only whether the two are placed so that a common frequency would matter; the frequencies
// themselves are not looked at. Two airport positions are judged by distance, an airport position
// and an airspace by their boxes, and two airspaces never conflict.
bool ATCControllerDb::CouldControllersConflict(const vec_atc_struct* a, const vec_atc_struct* b) const
{
  if (a->role == atc_ControllerRole_Invalid || b->role == atc_ControllerRole_Invalid) return false;
  if (ATCIsAirportRole(a->role) && ATCIsAirportRole(b->role)) {
    const vec_apt_struct* pa = airport_of(*a);
    const vec_apt_struct* pb = airport_of(*b);
    if (pa == nullptr || pb == nullptr) return false;
    const Point2 ra = ATCUtilsAptRefPoint(*pa), rb = ATCUtilsAptRefPoint(*pb);
    // Strictly less, so airports exactly 10 nm apart do not conflict.
    return ATCGeomDistBetweenLonLatElePts({ra.x, ra.y, pa->elevation_mtr}, {rb.x, rb.y, pb->elevation_mtr}) <
           atc_conflict_range_nm;
  }
  if (ATCIsAirportRole(a->role) != ATCIsAirportRole(b->role)) return boxes_overlap(a->NormalisedBox(), b->NormalisedBox());
  return false;
}

// Adds the frequency test to CouldControllersConflict; a single common frequency is enough.
bool ATCControllerDb::AreControllersInConflict(const vec_atc_struct* a, const vec_atc_struct* b) const
{
  if (a->frequencies.empty() || b->frequencies.empty() || !CouldControllersConflict(a, b)) return false;
  for (std::uint16_t f : a->frequencies)
    if (has_freq(b->frequencies, f)) return true;
  return false;
}

// Takes the common frequencies from both sides and lets a side left with nothing keep one. From
// {11800, 12190} and {12190} the first keeps 11800 and the second gets 12190 back. Two equal lists
// cannot be settled this way and give false. The work is done on copies, so false leaves both
// definitions as they were; on success the lists come back ascending and without duplicates.
bool ATCControllerDb::CanResolveMultiFreqConflict(vec_atc_struct* a, vec_atc_struct* b)
{
  if (a->frequencies.size() < 2 && b->frequencies.size() < 2) return false;
  std::set<std::uint16_t> sa(a->frequencies.begin(), a->frequencies.end());
  std::set<std::uint16_t> sb(b->frequencies.begin(), b->frequencies.end());
  std::vector<std::uint16_t> common;
  for (std::uint16_t f : sa)
    if (sb.count(f) != 0) common.push_back(f);
  for (std::uint16_t f : common) {
    sa.erase(f);
    sb.erase(f);
    zarvex_log_write(zarvex_log_warning, "ATC", "Removing conflicting frequency %d from %s and %s", f,
                     a->AirportIcao().c_str(), b->AirportIcao().c_str());
  }
  if (sa.empty() && sb.empty()) return false;
  // An empty set here has lost its entries to common, so front() exists as long as both lists came
  // in non-empty, which BuildDefinitions checks beforehand.
  if (sa.empty()) sa.insert(common.front());
  if (sb.empty()) sb.insert(common.front());
  a->frequencies.assign(sa.begin(), sa.end());
  b->frequencies.assign(sb.begin(), sb.end());
  return true;
}

// Returns the lowest free channel in units of 10 kHz. The division drops the last digit, so
// 118.025 MHz is 11802, and with 11800 and 11802 taken the answer is 11805. When all channels are
// taken the first one is returned, so the result is then not a free one.
std::uint16_t ATCControllerDb::GetUnallocatedFreq(const std::set<std::uint16_t>& taken) const
{
  for (int khz = raster_first_khz; khz <= raster_last_khz; khz += raster_step_khz) {
    const auto f = static_cast<std::uint16_t>(khz / 10);
    if (taken.count(f) == 0) return f;
  }
  return static_cast<std::uint16_t>(raster_first_khz / 10);
}

// Does not check whether the index is already alive; IsControllerAlive answers that. A definition
// that cannot be parsed is logged and adds nothing to the list.
void ATCControllerDb::CreateUserDefController(int index)
{
  ATCController* c = ATCController::ParseController(index);
  if (c == nullptr) {
    zarvex_log_write(zarvex_log_warning, "ATC", "Controller definition %d has no usable block in its file.", index);
    return;
  }
  c->Initialize();
  gControllers.push_back(c);
}

// Makes a controller from the definition alone, with no file block: its box becomes one
// four-cornered airspace. An index outside vec_atc is ignored.
void ATCControllerDb::CreateAutoGenController(int index)
{
  if (index < 0 || static_cast<std::size_t>(index) >= vec_atc.size()) return;
  const vec_atc_struct& d = vec_atc[static_cast<std::size_t>(index)];
  const vec_apt_struct* apt = airport_of(d);
  auto* c = new ATCController(index);
  c->SetRole(d.role);
  // FindOrCreateControllerCab has already added a reference, which goes to the controller along
  // with the cab.
  if (apt != nullptr) c->SetCab(FindOrCreateControllerCab(apt->icao));
  c->Frequencies() = d.frequencies;
  ATCPrism p;
  p.points = {{d.west, d.south}, {d.east, d.south}, {d.east, d.north}, {d.west, d.north}};
  ATCFinishPrism(p);
  // The airspace stands on the airport's elevation: at 100 m it reaches from 100 m to 862 m.
  p.floor = apt != nullptr ? apt->elevation_mtr : 0.0f;
  p.ceiling = p.floor + atc_generated_ceiling_mtr;
  c->Airspace().polygons.push_back(p);
  // Floor, not a cast, finds the whole degree to the south-west for negative values as well:
  // -122.3 must give -123, where a cast would give -122.
  const int lon = static_cast<int>(std::floor((d.west + d.east) * 0.5f));
  const int lat = static_cast<int>(std::floor((d.south + d.north) * 0.5f));
  std::string voice;
  DSF_LocateResourcePrimary(lon, lat, 0, atc_default_voice, "", false, voice, 0);
  ATC_parse_voice(voice, c->Voice());
  c->Initialize();
  gControllers.push_back(c);
}

// Searches from the newest and removes one match; an unknown index does nothing.
void ATCControllerDb::DestroyController(int index)
{
  for (auto it = gControllers.rbegin(); it != gControllers.rend(); ++it)
    if ((*it)->GetIdentifier() == index) {
      ATCController* c = *it;
      // std::next(it).base() is the forward iterator to the element that the reverse iterator
      // names. The pointer is copied first because erasing invalidates it, and the entry is gone
      // before the destructor runs.
      gControllers.erase(std::next(it).base());
      delete c;
      return;
    }
}

// Destroys the controllers whose definition box touches none of the boxes; an empty list therefore
// destroys all that have a definition. Identifiers outside vec_atc are passed over.
void ATCControllerDb::DestroyDistantControllers(const std::vector<Bbox2>& boxes)
{
  std::vector<int> distant;
  for (ATCController* c : gControllers) {
    const int id = c->GetIdentifier();
    if (id < 0 || static_cast<std::size_t>(id) >= vec_atc.size()) continue;
    const Bbox2 box = vec_atc[static_cast<std::size_t>(id)].NormalisedBox();
    bool near = false;
    // The boxes hold (latitude, longitude) corners.
    for (const Bbox2& b : boxes) {
      // Swaps the axes to match the definition boxes and sorts the corners: (47, -123) and (48,
      // -122) become longitude -123 to -122 and latitude 47 to 48.
      const Bbox2 lonlat{{std::min(b.p1.y, b.p2.y), std::min(b.p1.x, b.p2.x)}, {std::max(b.p1.y, b.p2.y), std::max(b.p1.x, b.p2.x)}};
      near = near || boxes_overlap(box, lonlat);
    }
    if (!near) distant.push_back(id);
  }
  // Done in a second pass, since DestroyController erases from the list that the loop above walks.
  for (int id : distant) DestroyController(id);
}

bool ATCControllerDb::IsControllerAlive(int index) const
{
  for (const ATCController* c : gControllers)
    if (c->GetIdentifier() == index) return true;
  return false;
}

void ATCControllerDb::DeInitialize()
{
  // The controllers go and so do their entries, so no one can reach a
  // destroyed controller through the list.
  while (!gControllers.empty()) {
    ATCController* c = gControllers.back();
    gControllers.pop_back();
    delete c;
  }
}

// Unlike DeInitialize, this keeps the controllers in the list. PunchOut must not add or remove
// any, as that would break the loop.
void ATCControllerDb::ResetATC()
{
  gTxdrCodes.clear();
  for (ATCController* c : gControllers) c->PunchOut();
}

// Each call adds a reference, for a new cab as for a known one. The map holds a plain pointer, so
// CabDying has to remove the entry when the cab goes.
ATCControllerCab* ATCControllerDb::FindOrCreateControllerCab(const std::string& icao)
{
  auto it = cabs_.find(icao);
  if (it == cabs_.end()) it = cabs_.emplace(icao, new ATCControllerCab(icao)).first;
  return it->second->AddRef();
}

// Adds no reference, so the result is only borrowed.
ATCControllerCab* ATCControllerDb::FindControllerCab(const std::string& icao) const
{
  const auto it = cabs_.find(icao);
  return it == cabs_.end() ? nullptr : it->second;
}

void ATCControllerDb::CabDying(const std::string& icao) { cabs_.erase(icao); }

void ATCControllerDb::DoWorkForAllControllers()
{
  // Walks by index and reads the size anew each time, so a controller that is added during the
  // work does not invalidate the loop.
  for (std::size_t i = 0; i < gControllers.size(); ++i) gControllers[i]->DoWorkPerFrame();
}

// Goes to all living controllers, not just the owner, so that none is left out.
void ATCControllerDb::ForgetAircraft(ATCAircraft* aircraft)
{
  for (ATCController* c : gControllers) c->DropAircraft(aircraft, true);
}

ATCController* ATCControllerDb::FindOwningController(ATCAircraft* aircraft) const
{
  for (ATCController* c : gControllers)
    if (c->IsOurAircraft(aircraft)) return c;
  return nullptr;
}

// Distance is measured to the airport's reference point for an airport position and to the centre
// of the definition box for the others. There is no upper limit, so a far controller is returned
// if no nearer one has the frequency. On equal distance the earlier created one stays.
ATCController* ATCControllerDb::FindNearestControllerForFreq(std::uint16_t freq, const Point3& pos) const
{
  ATCController* best = nullptr;
  float best_nm = 0.0f;
  for (ATCController* c : gControllers) {
    if (!c->HasFreq(freq)) continue;
    // Stays at 0, 0 for a controller with neither a usable airport nor a definition.
    Point2 ref{0.0, 0.0};
    const int id = c->GetIdentifier();
    const vec_apt_struct* apt = c->GetCab() != nullptr ? c->GetCab()->GetAirport() : nullptr;
    if (ATCIsAirportRole(c->GetRole()) && apt != nullptr) {
      ref = ATCUtilsAptRefPoint(*apt);
    } else if (id >= 0 && static_cast<std::size_t>(id) < vec_atc.size()) {
      const vec_atc_struct& d = vec_atc[static_cast<std::size_t>(id)];
      ref = {(d.west + d.east) * 0.5, (d.south + d.north) * 0.5};
    }
    const float nm = ATCGeomDistBetweenLonLatPts(ref, {pos.x, pos.y});
    if (best == nullptr || nm < best_nm) {
      best = c;
      best_nm = nm;
    }
  }
  return best;
}

ATCController* ATCControllerDb::FindListeningController(ATCAircraft* aircraft) const
{
  // A transmit frequency of 0 counts as not transmitting to anyone.
  if (aircraft == nullptr || aircraft->GetTxFreq() == 0) return nullptr;
  return FindNearestControllerForFreq(aircraft->GetTxFreq(), aircraft->GetGeoPos3D());
}

ATCController* ATCControllerDb::FindControllerForGeoPt(const Point3& pos) const
{
  ATCController* best = nullptr;
  for (ATCController* c : gControllers) {
    if (!ATCIsAirspaceRole(c->GetRole()) || !ATCGeomIsPtInAirspace(pos, c->GetAirspace())) continue;
    // The first airspace that contains the point stays, unless it is the top-level centre, which
    // yields to a later one of the same or a smaller role. With TopLevel first, an ordinary centre
    // replaces it, and nothing replaces that centre afterwards.
    if (best == nullptr || (c->GetRole() <= best->GetRole() && ATCUtilsIsTopLevelCenter(best))) best = c;
  }
  return best;
}

ATCController* ATCControllerDb::FindControllerForAirspace(ATCAircraft* aircraft) const
{
  return aircraft == nullptr ? nullptr : FindControllerForGeoPt(aircraft->GetGeoPos3D());
}

// Wants exactly this role; FindEffectiveControllerForFacility also accepts a higher one.
ATCController* ATCControllerDb::FindControllerForFacility(std::int32_t role, const std::string& icao) const
{
  for (ATCController* c : gControllers)
    if (c->GetRole() == role && c->GetCab() != nullptr && c->GetCab()->GetIcao() == icao) return c;
  return nullptr;
}

// Picks the smallest living role at or above the one asked for. Asking for delivery where only
// ground and tower are alive gives ground.
ATCController* ATCControllerDb::FindEffectiveControllerForFacility(std::int32_t role, const std::string& icao) const
{
  ATCController* best = nullptr;
  for (ATCController* c : gControllers) {
    if (!ATCIsAirportRole(c->GetRole()) || c->GetRole() < role) continue;
    if (c->GetCab() == nullptr || c->GetCab()->GetIcao() != icao) continue;
    if (best == nullptr || c->GetRole() < best->GetRole()) best = c;
    // No role can be closer than the one asked for, so the search can stop.
    if (c->GetRole() == role) break;
  }
  return best;
}

// An airport role is looked up at the nearest airport. For other roles the value itself no longer
// matters: the airspace around the aircraft decides.
ATCController* ATCControllerDb::FindBestController(ATCAircraft* aircraft, std::int32_t role) const
{
  if (aircraft == nullptr) return nullptr;
  if (ATCIsAirportRole(role)) {
    const int apt = ATCUtilsGetNearestApt(*aircraft);
    if (apt < 0) return nullptr;
    return FindEffectiveControllerForFacility(role, vec_apt[static_cast<std::size_t>(apt)].icao);
  }
  return FindControllerForGeoPt(aircraft->GetGeoPos3D());
}
