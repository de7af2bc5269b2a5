/*
 * Parses a facade definition into a REN_facade while it is being constructed. The constructor
 * checks the version, then offers each line first to the shader reader and then to line_v800 or
 * line_v1000, which both end in common_tail. Lines depend on those before them: the reader
 * remembers the current shader, texture scale, floor and segment, and a detail line applies to the
 * latest level, wall, floor or scraper. Checks that need the whole version 1000 file, such as
 * segment and object indexes, wait for finish_v1000. A broken rule throws facade_load_error out of
 * the constructor.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "files/file_ops_output.h"
#include "files/paths.h"
#include "files/scenery_errors.h"
#include "scenery/facade_beach_defs.h"
#include "utl/xmap.h"
#include "world/yter_surfaces.h"

// Facade definition files (".fac", type word "FACADE"): version 800 walls
// cut from one texture, version 1000 floors of mesh segments. A file that
// breaks a rule is logged and refused whole; a line whose numbers cannot be
// used is logged and skipped.

namespace {

constexpr int facade_versions[] = {800, 1000, 0};
constexpr int version_templates = 1000;
constexpr const char* facade_type_word = "FACADE";
constexpr int hard_roof_v1000_bit = 0x8000;
constexpr int max_spelling_index = 255;

// Rejects infinities as well as values that are not numbers. Callers pass products already scaled,
// so an overflow in the scaling is caught too.
bool finite_all(std::initializer_list<double> v)
{
  return std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); });
}

// Parser state for a single file. The constructor fills it by position, so the order of the fields
// must match that list.
struct facade_reader {
  REN_facade& f;
  xmap_class& in;
  int lon, lat;
  REN_resource_mgr* mgr;
  std::string folder;
  OGL_std_shader* shader;
  // Factors that turn texture pixels into fractions of the texture. They stay 1 until a TEX_SIZE
  // line, so coordinates read before it are taken as fractions already.
  double sf = 1.0, tf = 1.0;
  // The floor and the segment that the next detail lines apply to; null until the first FLOOR or
  // SEGMENT, which is how misplaced lines are noticed.
  REN_facade_floor_t* floor = nullptr;
  REN_facade_template_t* templ = nullptr;
  // Set when a segment body has been read, so that the main loop does not skip the line the body
  // stopped at.
  bool body_read = false;

  // Logs the reason and the current line, then throws. Nothing after a call to it runs, so the
  // need_ helpers can go on to use back() on a list known to hold something.
  [[noreturn]] void fail(const std::string& why)
  {
    DSF_NonFatalError(in.path, "%s\n", why.c_str());
    in.TXT_xer_line();
    throw facade_load_error{};
  }
  // The line is dropped; the rest of the file still counts.
  void refuse(const char* why)
  {
    DSF_NonFatalError(in.path, "%s\n", why);
    in.TXT_xer_line();
  }

  // Moves the cursor past blanks as a side effect, which leaves it on the next word when the
  // answer is false.
  bool at_line_end()
  {
    while (in.cur < in.end && (*in.cur == ' ' || *in.cur == '\t')) ++in.cur;
    return in.cur >= in.end || *in.cur == '\r' || *in.cur == '\n' || *in.cur == 0;
  }
  // One number or integer per word up to the line's end; a word that is
  // no number counts as 0 and is passed over.
  template <class F>
  void each_to_line_end(F take)
  {
    while (!at_line_end()) {
      const char* before = in.cur;
      take();
      // The scan did not move, so the word is skipped by hand; otherwise the loop would stay on it
      // forever.
      if (in.cur == before) in.TXT_str_scan_space();
    }
  }

  std::string word()
  {
    std::string w;
    in.TXT_str_scan_space(&w);
    return w;
  }

  // --- version 800 ---
  FacadeLOD_t& need_lod(const char* kw)
  {
    if (f.lods.empty()) fail(std::string("\"") + kw + "\" command found before any LODs were defined.");
    // The reference goes to the newest level and holds until another is added, so it should be
    // used within the line that asked for it.
    return f.lods.back();
  }
  FacadeWall_t& need_wall(const char* kw)
  {
    FacadeLOD_t& l = need_lod(kw);
    if (l.walls.empty()) fail(std::string("\"") + kw + "\" command found before any walls were defined.");
    return l.walls.back();
  }
  // Reads one strip of texture as a start and an end. across selects the horizontal list, and
  // count is the member that says which group the strip belongs to. After TEX_SIZE 1024 1024, the
  // line LEFT 0 256 stores 0 to 0.25.
  void pieces(const char* kw, bool across, int FacadeWall_t::*count)
  {
    FacadeWall_t& w = need_wall(kw);
    const double a = in.TXT_dob_scan(), b = in.TXT_dob_scan();
    const double k = across ? sf : tf;
    // Returning before the count goes up keeps the counts in step with the lists. The groups share
    // one list per direction and are later split by those counts.
    if (!finite_all({a * k, b * k})) return refuse("A texture piece needs two finite coordinates.");
    (across ? w.s_pieces : w.t_pieces).emplace_back(static_cast<float>(a * k), static_cast<float>(b * k));
    ++(w.*count);
  }
  // Written as a positive range test, so a value that is not a number fails it too.
  bool heading_ok(double h) { return h >= -360.0 && h <= 720.0; }

  // Returns true once a keyword is recognised, even if its values were refused. False means the
  // line is unknown; the constructor ignores the result, so such lines pass without a message.
  bool line_v800()
  {
    // The shader lines that follow go to the roof, until SHADER_WALL switches back.
    if (in.TXT_str_scan_match("SHADER_ROOF", 1)) return shader = &f.roof_shader, true;
    if (in.TXT_str_scan_match("SHADER_WALL", 1)) return shader = &f.wall_shader, true;
    if (in.TXT_str_scan_match("LOD")) {
      FacadeLOD_t l;
      l.near = in.TXT_flt_scan();
      l.far = in.TXT_flt_scan();
      if (!finite_all({l.near, l.far})) return refuse("LOD needs two finite distances."), true;
      f.lods.push_back(std::move(l));
      return true;
    }
    if (in.TXT_str_scan_match("WALL")) {
      FacadeLOD_t& l = need_lod("WALL");
      FacadeWall_t w;
      w.min_width = in.TXT_flt_scan();
      w.max_width = in.TXT_flt_scan();
      w.min_heading = in.TXT_dob_scan();
      w.max_heading = in.TXT_dob_scan();
      // Fails the whole file where other lines are merely skipped: with the wall missing, its
      // SCALE and piece lines would land on the wall before it.
      if (!finite_all({w.min_width, w.max_width}) || !heading_ok(w.min_heading) || !heading_ok(w.max_heading))
        fail("\"WALL\" needs finite widths and headings within -360 to 720 degrees.");
      l.walls.push_back(std::move(w));
      return true;
    }
    if (in.TXT_str_scan_match("SCALE")) {
      FacadeWall_t& w = need_wall("SCALE");
      const double x = in.TXT_dob_scan(), y = in.TXT_dob_scan();
      if (!finite_all({x, y})) return refuse("SCALE needs two finite values."), true;
      // Multiplying a texture fraction by these gives a length: a strip 0.25 wide at scale_x 20
      // covers 5.
      w.scale_x = x;
      w.scale_y = y;
      return true;
    }
    if (in.TXT_str_scan_match("ROOF_SLOPE")) {
      FacadeWall_t& w = need_wall("ROOF_SLOPE");
      const double s = in.TXT_dob_scan();
      // Both ends are excluded, and a value that is not a number fails the test as well.
      if (!(s > -90.0 && s < 90.0)) return refuse("ROOF_SLOPE needs a slope between -90 and 90 degrees."), true;
      w.roof_slope = s;
      return true;
    }
    if (in.TXT_str_scan_match("BOTTOM")) return pieces("BOTTOM", false, &FacadeWall_t::bottom_count), true;
    if (in.TXT_str_scan_match("MIDDLE")) return pieces("MIDDLE", false, &FacadeWall_t::middle_count), true;
    if (in.TXT_str_scan_match("TOP")) return pieces("TOP", false, &FacadeWall_t::top_count), true;
    if (in.TXT_str_scan_match("LEFT")) return pieces("LEFT", true, &FacadeWall_t::left_count), true;
    if (in.TXT_str_scan_match("CENTER")) return pieces("CENTER", true, &FacadeWall_t::center_count), true;
    if (in.TXT_str_scan_match("RIGHT")) return pieces("RIGHT", true, &FacadeWall_t::right_count), true;
    if (in.TXT_str_scan_match("ROOF")) {
      FacadeLOD_t& l = need_lod("ROOF");
      const double s = in.TXT_dob_scan() * sf, t = in.TXT_dob_scan() * tf;
      if (!finite_all({s, t})) return refuse("ROOF needs two finite coordinates."), true;
      // One corner per line. The panel builder deals them out in order and starts over: with four
      // lines, the roof's fifth corner takes the first line again.
      l.roof_s.push_back(s);
      l.roof_t.push_back(t);
      l.has_roof = true;
      return true;
    }
    if (in.TXT_str_scan_match("RING")) return f.ring = in.TXT_int_scan() != 0, true;
    if (in.TXT_str_scan_match("DOUBLED")) return f.doubled = in.TXT_int_scan() != 0, true;
    if (in.TXT_str_scan_match("HARD_ROOF"))
      return f.hard_roof_surface = yter_surface_table::make_surface_code_from_name(word(), 0), true;
    if (in.TXT_str_scan_match("HARD_WALL"))
      return f.hard_wall_surface = yter_surface_table::make_surface_code_from_name(word(), 0), true;
    if (in.TXT_str_scan_match("ROOF_SCALE")) {
      FacadeLOD_t& l = need_lod("ROOF_SCALE");
      double v[8];
      for (double& d : v) d = in.TXT_dob_scan();
      // Two opposite corners of the roof's texture with a centre between the pairs, then the scale
      // for each direction.
      const auto [s1, t1, sc, tc, s2, t2, ms, mt] = v;
      if (!finite_all({s1 * sf, t1 * tf, sc * sf, tc * tf, s2 * sf, t2 * tf, ms, mt}))
        return refuse("ROOF_SCALE needs eight finite values."), true;
      l.roof_s1 = static_cast<float>(s1 * sf);
      l.roof_t1 = static_cast<float>(t1 * tf);
      l.roof_s2 = static_cast<float>(s2 * sf);
      l.roof_t2 = static_cast<float>(t2 * tf);
      // Ground distance from the centre. With TEX_SIZE 1000, s1 0, sc 500, s2 1000 and ms 40, the
      // two ends are (0 - 0.5) * 40 = -20 and (1 - 0.5) * 40 = 20.
      l.roof_len_s1 = static_cast<float>((l.roof_s1 - sc * sf) * ms);
      l.roof_len_t1 = static_cast<float>((l.roof_t1 - tc * tf) * mt);
      l.roof_len_s2 = static_cast<float>((l.roof_s2 - sc * sf) * ms);
      l.roof_len_t2 = static_cast<float>((l.roof_t2 - tc * tf) * mt);
      l.has_roof = true;
      return true;
    }
    if (in.TXT_str_scan_match("BASEMENT_DEPTH")) {
      FacadeWall_t& w = need_wall("BASEMENT_DEPTH");
      const double d = in.TXT_dob_scan() * tf;
      if (!finite_all({d})) return refuse("BASEMENT_DEPTH needs a finite depth."), true;
      // Scaled by the vertical factor like the rows, so it is a fraction of the texture's height.
      w.basement_depth = static_cast<float>(d);
      return true;
    }
    if (in.TXT_str_scan_match("TEX_SIZE")) {
      const double w = in.TXT_dob_scan(), h = in.TXT_dob_scan();
      if (!finite_all({w, h})) return refuse("TEX_SIZE needs two finite sizes."), true;
      // A size of 0 gives a factor of 0, which collapses later coordinates to 0 instead of making
      // them infinite. Lines already read keep their old scaling.
      sf = w == 0 ? 0.0 : 1.0 / w;
      tf = h == 0 ? 0.0 : 1.0 / h;
      return true;
    }
    return common_tail();
  }

  // --- version 1000 ---
  REN_facade_floor_t& need_floor(const char* kw)
  {
    if (floor == nullptr) fail(std::string("\"") + kw + "\" command found before any FLOORs were defined.");
    return *floor;
  }
  // Adds a straight or curved segment to the current floor and reads its mesh from the lines
  // below. The two lists are filled separately but must end up equally long, which finish_v1000
  // checks.
  void segment(bool curved)
  {
    REN_facade_floor_t& fl = need_floor(curved ? "SEGMENT_CURVED" : "SEGMENT");
    auto& list = curved ? fl.curved_segments : fl.segments;
    list.emplace_back();
    // Taken again after each append, since growing the list may move its elements.
    templ = &list.back();
    templ->subdivisions = 1;
    // The keyword's own line has to be finished first, because the body starts on the next one.
    in.TXT_str_scan_eoln();
    if (!templ->read_inline(in)) throw facade_load_error{};
    body_read = true;
    if (templ->meshes.empty())
      fail(curved ? "Facade contains a curved segment with no meshes." : "Facade contains a segment with no meshes.");
  }
  // Attaches an object to the latest segment; graded records which of the two keywords was used.
  void attach(int graded)
  {
    if (templ == nullptr) fail("\"ATTACH\" command found before any SEGMENTs were defined.");
    REN_facade_template_t::obj o;
    o.obj_index = in.TXT_int_scan();
    o.graded = graded;
    const float x = in.TXT_flt_scan(), y = in.TXT_flt_scan(), z = in.TXT_flt_scan(), h = in.TXT_flt_scan();
    o.x = x;
    // Height and width offsets are kept as fractions of the segment: y 3 on a segment 4 high is
    // stored as 0.75. A segment with no extent gives 0 rather than a division by zero.
    o.y = templ->height != 0 ? y / templ->height : 0.0f;
    o.z = templ->width != 0 ? z / templ->width : 0.0f;
    o.heading = h;
    // Only the lower bound of the index can be checked here, as more OBJ lines may follow;
    // finish_v1000 checks the upper one.
    if (!finite_all({o.x, o.y, o.z, o.heading}) || o.obj_index < 0)
      return refuse("An attached object needs an object index and finite coordinates.");
    templ->attached.push_back(o);
  }
  bool line_v1000()
  {
    if (in.TXT_str_scan_match("SHADER_ROOF", 1)) return shader = &f.roof_shader, true;
    if (in.TXT_str_scan_match("SHADER_WALL", 1)) return shader = &f.wall_shader, true;
    if (in.TXT_str_scan_match("OBJ")) {
      std::string p = word();
      set_path_to_right_dirchars(p);
      const asset_range r = load_model_set(lon, lat, p, folder, f.models, mgr);
      // Objects are named by the position of their OBJ line, so skipping one that failed to load
      // would shift every later index.
      if (r.end <= r.start) throw facade_load_error{};
      f.obj_ranges.push_back(r);
      return true;
    }
    if (in.TXT_str_scan_match("FLOOR")) {
      f.floors.emplace_back();
      floor = &f.floors.back();
      floor->name = word();
      return true;
    }
    if (in.TXT_str_scan_match("ROOF_HEIGHT")) {
      REN_facade_floor_t& fl = need_floor("ROOF_HEIGHT");
      each_to_line_end([&] {
        const float h = in.TXT_flt_scan();
        // The last height read is the one REN_floors_for_facade and REN_height_for_facade use for
        // the floor.
        if (std::isfinite(h)) fl.roof_heights.push_back(h);
      });
      return true;
    }
    if (in.TXT_str_scan_match("TWO_SIDED_ROOF", 1)) return need_floor("TWO_SIDED_ROOF").two_sided_roof = 1, true;
    if (in.TXT_str_scan_match("HARD_ROOF")) {
      REN_facade_floor_t& fl = need_floor("HARD_ROOF");
      const int code = yter_surface_table::make_surface_code_from_name(word(), 0);
      // The extra bit is added only to a real surface code, so that 0 can go on meaning no
      // surface.
      fl.hard_roof_surface = code != 0 ? code | hard_roof_v1000_bit : 0;
      return true;
    }
    if (in.TXT_str_scan_match("SEGMENT", 1)) return segment(false), true;
    if (in.TXT_str_scan_match("SEGMENT_CURVED", 1)) return segment(true), true;
    if (in.TXT_str_scan_match("ATTACH_GRADED")) return attach(1), true;
    if (in.TXT_str_scan_match("ATTACH_DRAPED")) return attach(0), true;
    if (in.TXT_str_scan_match("WALL")) {
      REN_facade_floor_t& fl = need_floor("WALL");
      REN_facade_wall_t w;
      w.min_width = in.TXT_flt_scan();
      w.max_width = in.TXT_flt_scan();
      w.min_heading = in.TXT_dob_scan();
      w.max_heading = in.TXT_dob_scan();
      if (!finite_all({w.min_width, w.max_width}) || !heading_ok(w.min_heading) || !heading_ok(w.max_heading))
        fail("\"WALL\" needs finite widths and headings within -360 to 720 degrees.");
      fl.walls.push_back(std::move(w));
      return true;
    }
    // A spelling is a row of segment indexes that together fill a side. Here the indexes are only
    // stored; widths are added once all segments are known.
    if (in.TXT_str_scan_match("SPELLING")) {
      REN_facade_floor_t& fl = need_floor("SPELLING");
      if (fl.walls.empty()) fail("\"SPELLING\" command found before any walls were defined.");
      UTL_spelling_t s;
      each_to_line_end([&] {
        const int k = in.TXT_int_scan();
        // The index is stored in one byte, so a larger number would wrap round to another segment.
        if (k < 0 || k > max_spelling_index) fail("\"SPELLING\" names a segment index outside 0 to 255.");
        s.tiles.push_back(static_cast<std::uint8_t>(k));
      });
      // An empty spelling covers nothing and would never fill a side.
      if (s.tiles.empty()) return refuse("\"SPELLING\" names no segment."), true;
      fl.walls.back().spellings.push_back(std::move(s));
      return true;
    }
    if (in.TXT_str_scan_match("RING")) return f.ring = in.TXT_int_scan() != 0, true;
    if (in.TXT_str_scan_match("ROOF_SCALE")) {
      const float s = in.TXT_flt_scan();
      // ROOF_OBJ divides by this value, hence no zero.
      if (!std::isfinite(s) || s == 0) return refuse("ROOF_SCALE needs a finite non-zero scale."), true;
      f.roof_scale = s;
      return true;
    }
    if (in.TXT_str_scan_match("ROOF_OBJ")) {
      REN_facade::robj o;
      o.obj_index = in.TXT_int_scan();
      // Divides by the scale in force at this point, so ROOF_SCALE has to come first to count.
      // With scale 20, an offset of 5 is stored as 0.25.
      o.x = in.TXT_flt_scan() / f.roof_scale;
      o.y = in.TXT_flt_scan() / f.roof_scale;
      if (!finite_all({o.x, o.y}) || o.obj_index < 0)
        return refuse("ROOF_OBJ needs an object index and finite coordinates."), true;
      f.roof_objs.push_back(o);
      return true;
    }
    return common_tail();
  }

  // Lines of both versions.
  bool common_tail()
  {
    if (in.TXT_str_scan_match("GRADED", 1)) return f.graded = true, true;
    if (in.TXT_str_scan_match("FACADE_SCRAPER")) {
      REN_facade_scraper_t s;
      s.min_height = in.TXT_flt_scan();
      s.max_height = in.TXT_flt_scan();
      s.height_step = in.TXT_flt_scan();
      s.facade_floors = in.TXT_int_scan();
      // The count goes on to the builders as an ordinary floor code, where a negative one has no
      // meaning.
      if (!finite_all({s.min_height, s.max_height, s.height_step}) || s.facade_floors < 0)
        fail("\"FACADE_SCRAPER\" needs finite heights and a floor count of 0 or more.");
      f.scrapers.push_back(std::move(s));
      return true;
    }
    if (in.TXT_str_scan_match("FACADE_SCRAPER_MODEL")) {
      if (f.scrapers.empty()) fail("Cannot have FACADE_SCRAPER_MODEL without FACADE_SCRAPER.");
      REN_facade_scraper_t& s = f.scrapers.back();
      // Two separate declarators, so the base is read before the tower, in the order of the line.
      std::string base = word(), tower = word();
      set_path_to_right_dirchars(base);
      REN_facade_tower_t t;
      // Base and tower models go into the scraper's one list, and each keeps only its range in it.
      t.base = load_model_set(lon, lat, base, folder, s.models, mgr);
      if (t.base.end <= t.base.start) fail("Could not load base OBJ for FACADE_SCRAPER_MODEL");
      // A dash stands for no tower, which leaves just the base to be placed.
      if (tower != "-") {
        set_path_to_right_dirchars(tower);
        t.tower = load_model_set(lon, lat, tower, folder, s.models, mgr);
        if (t.tower.end <= t.tower.start) fail("Could not load tower OBJ for FACADE_SCRAPER_MODEL");
      }
      each_to_line_end([&] {
        const float v = in.TXT_flt_scan();
        if (std::isfinite(v)) t.test_points.push_back(v);
      });
      // Offsets come in pairs; an odd last one has no partner.
      if (t.test_points.size() % 2 != 0) t.test_points.pop_back();
      s.towers.push_back(std::move(t));
      return true;
    }
    return false;
  }

  // Runs after the last line, because spellings and attachments may name segments and objects that
  // are defined further down.
  void finish_v1000()
  {
    for (REN_facade_floor_t& fl : f.floors) {
      // A straight segment and its curved partner are matched by position, so the lists must be of
      // equal length.
      if (fl.segments.size() != fl.curved_segments.size())
        fail("This facade has a floor " + fl.name +
             " with an error: the number of curved and straight segments does not match.");
      for (REN_facade_wall_t& w : fl.walls) {
        for (UTL_spelling_t& s : w.spellings) {
          // Totals start afresh. With segment widths 3 and 5, the spelling 0 1 1 gets widths 3, 5,
          // 5 and a total of 13.
          s.total = 0;
          s.widths.clear();
          for (std::uint8_t k : s.tiles) {
            if (k >= fl.segments.size())
              fail("Facade floor " + fl.name + " has a spelling naming a segment it does not have.");
            s.widths.push_back(fl.segments[k].width);
            s.total += fl.segments[k].width;
          }
        }
        // Shortest first, so a search through the spellings can rely on rising totals.
        std::sort(w.spellings.begin(), w.spellings.end(),
                  [](const UTL_spelling_t& a, const UTL_spelling_t& b) { return a.total < b.total; });
      }
      // The set merges starts shared by several segments and leaves them in rising order. Only the
      // straight segments are consulted.
      std::set<int> starts;
      for (const REN_facade_template_t& t : fl.segments)
        for (const auto& l : t.mesh_lods) starts.insert(l.first);
      fl.lod_starts.assign(starts.begin(), starts.end());
      for (const auto* list : {&fl.segments, &fl.curved_segments})
        for (const REN_facade_template_t& t : *list)
          for (const REN_facade_template_t::obj& o : t.attached)
            if (static_cast<std::size_t>(o.obj_index) >= f.obj_ranges.size())
              fail("Facade floor " + fl.name + " attaches an object beyond its OBJ lines.");
    }
    for (const REN_facade::robj& o : f.roof_objs)
      if (static_cast<std::size_t>(o.obj_index) >= f.obj_ranges.size())
        fail("Facade has a ROOF_OBJ beyond its OBJ lines.");
  }
};

}  // namespace

REN_facade::REN_facade(int lon, int lat, const std::string& path, REN_resource_mgr* mgr)
{
  xmap_class in(path);
  const std::size_t slash = path.rfind('/');
  // The folder keeps its final slash so that names can be appended directly. The shader begins as
  // the wall's, so shader lines before any SHADER_ROOF belong to the walls.
  facade_reader r{*this, in, lon, lat, mgr, slash == std::string::npos ? std::string() : path.substr(0, slash + 1),
                  &wall_shader, 1.0, 1.0, nullptr, nullptr, false};
  // A file that could not be opened has no begin and is treated as version 0, so it fails with the
  // same message.
  const int version = in.begin == nullptr ? 0 : in.check_file(ouf_type_text, facade_versions, facade_type_word);
  if (version == 0) r.fail("The facade version number must be 800 or 1000.");
  is_v1000 = version == version_templates;
  while (!in.at_end()) {
    const char* before = in.cur;
    // Shader lines are tried first and go to whichever shader is current; what is not one falls
    // through to the facade's own keywords.
    if (read_std_shader(lon, lat, in, r.folder, *r.shader, mgr, false, false)) {
      in.TXT_str_scan_eoln();
      continue;
    }
    if (is_v1000)
      r.line_v1000();
    else
      r.line_v800();
    // A segment's body leaves the scanner on the line that ended it.
    if (r.body_read)
      r.body_read = false;
    else
      in.TXT_str_scan_eoln();
    // If the cursor has still not moved, one more line is skipped, and if that does not help
    // either the loop ends, so no input can hold it here.
    if (in.cur == before) in.TXT_str_scan_eoln();
    if (in.cur == before) break;
  }
  if (is_v1000) r.finish_v1000();
  // Without a texture of its own the roof takes the wall's whole shader. This must wait until all
  // lines are read, since SHADER_ROOF may come last.
  if (roof_shader.base_tex == nullptr)
    roof_shader = wall_shader;
  else
    has_roof = 1;
  in.close();
}
