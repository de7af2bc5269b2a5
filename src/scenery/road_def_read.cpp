// Reading a road network definition file: shaders, road types with their
// cross-sections, wires, objects and car lanes, car types and virtual
// types. The file comes with third-party scenery: a line that names
// nothing to apply to, or a shader that does not exist, is refused with a
// log line; a line that leaves the definition unusable rejects the whole
// definition, and the tile carries on without it.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "files/model_set.h"
#include "files/paths.h"
#include "files/resource_lookup.h"
#include "files/scenery_errors.h"
#include "obj/obj_registry.h"
#include "scenery/road_def_reader.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "utl/xmap.h"
#include "world/yter_surfaces.h"

namespace {

// Turns the text of a road definition into a RoadDef_t, one keyword line at a time. ReadFromDef
// checks the header, then lets road_line_reader match the first word, scan its values and append
// to the definition, until the text ends or a handler fails. Lines depend on those before them
// through shared state: the current type number, shader, texture scale and last object. A refused
// line is logged and reading goes on, while a failure empties the definition. Once all lines are
// read, the wire shader is added, segments are sorted and the junctions finished.
constexpr int road_def_version = 800;
constexpr int road_def_versions[] = {road_def_version, 0};
constexpr int text_header = 10001;
constexpr const char* road_def_type_word = "ROADS";
constexpr int road_texture_flags = 0x20026;
constexpr int road_object_flags = 16;
constexpr int surface_bit = 0x8000;
constexpr int resource_kind_object = 3;

bool kw(xmap_class& in, const char* word) { return in.TXT_str_scan_match(word) != 0; }
// A keyword that may stand alone on its line.
bool kw_alone(xmap_class& in, const char* word) { return in.TXT_str_scan_match(word, 1) != 0; }

// Handlers scan their values in the order they stand on the line, so moving a scan changes which
// value a field gets. Most lines act on the type or shader named last.
struct road_line_reader : road_def_reader {
  using road_def_reader::road_def_reader;

  // Lateral positions: a fraction of the width, or metres from the left
  // edge; both stored as metres from the centre line.
  float from_fraction(float f)
  {
    // With half_left 4 and half_right 6, a fraction of 0.5 becomes 1 metre right of the centre
    // line.
    const RoadDef_t::RoadType& t = current_type();
    return -t.half_left + f * (t.half_left + t.half_right);
  }
  // Metres from the left edge: 3 with half_left 5 is stored as -2.
  float from_left(float v) { return v - current_type().half_left; }

  void texture()
  {
    const int offset = in.TXT_int_scan();
    std::string name;
    in.TXT_str_scan_space(&name);
    set_path_to_right_dirchars(name);
    std::string found;
    DSF_LocateResourceSecondary(resource_kind_image, folder, name, true, found);
    if (found.empty())
      return fail("Error, could not locate image file for road %s%s\n", folder.c_str(), name.c_str());
    TEX_obj* tex = tman.load_texture_obj(tex_fail_scene, road_texture_flags, tex_load_async, found);
    if (tile != nullptr && tex != nullptr) tile->accum_cus_tex(tex);
    // A shader's number is its position in these lists, so all four grow together; a push left out
    // would shift the entries of later textures.
    def.shader_offsets.push_back(offset);
    def.shaders.emplace_back();
    def.shaders.back().base_tex = tex;
    def.shader_extra.push_back(0);
    def.shader_variants.push_back(1);
  }

  void road_type()
  {
    // Set before anything is stored, because current_type() and the lines that follow work on this
    // number.
    type_number = in.TXT_int_scan();
    const float width = in.TXT_flt_scan(), length = in.TXT_flt_scan();
    const int shader = in.TXT_int_scan();
    const float r = in.TXT_flt_scan(), g = in.TXT_flt_scan(), b = in.TXT_flt_scan();
    // A repeated number is logged and reading goes on; nothing here empties the parts already read
    // for it.
    if (def.road_types.count(type_number) != 0)
      DSF_NonFatalError(in, "The real road type %d is included twice as a real type.\n", type_number);
    if (def.virtual_types.count(type_number) != 0)
      DSF_NonFatalError(in, "The real road type %d is already included as a draped type.\n", type_number);
    // Written as a negation so that a NaN width fails as well.
    if (!(width > 0)) return fail("Road segment not greater than 0! (road type %d)\n", type_number);
    RoadDef_t::RoadType& t = current_type();
    t.width = width;
    t.half_left = 0.5f * width;
    t.half_right = width - t.half_left;
    t.length = length;
    if (length == 0) DSF_NonFatalError(in, "The real road type %d has a zero length.\n", type_number);
    // Remembered for the SEGMENT and SEGMENT_HARD lines that follow, which carry no shader of
    // their own.
    shader_number = shader;
    t.color[0] = r, t.color[1] = g, t.color[2] = b;
    t.require_even = 0;
    t.show_level = 0;
  }

  void surface_of(RoadDef_t::SegPart& p)
  {
    in.TXT_str_scan_space(&p.surface_name);
    // The name is optional: a comment sign in its place means no surface.
    if (p.surface_name.empty() || p.surface_name[0] == '#') {
      p.surface = 0;
      return;
    }
    const int code = yter_surface_table::make_surface_code_from_name(p.surface_name, 0);
    // An unknown name gives code 0 and stays 0; a known one gets the marker bit, so a nonzero
    // value always means a surface was found.
    p.surface = code != 0 ? (code | surface_bit) : 0;
  }

  enum seg_form { seg_plain, seg_hard, seg_draped, seg_graded };

  // The four forms share one layout with gaps. Draped and graded lines bring their own shader, a t
  // scale and positions in metres; the others use the type's shader and fractions of the width.
  // Draped lines have no heights, and plain ones no surface name.
  void segment(seg_form form)
  {
    RoadDef_t::SegPart p;
    p.shader = form == seg_plain || form == seg_hard ? shader_number : in.TXT_int_scan();
    // The number indexes shader_offsets further down, so it is checked before use. The TEXTURE
    // line therefore has to come before the segment.
    if (p.shader < 0 || static_cast<std::size_t>(p.shader) >= def.shader_offsets.size())
      return reject("the segment names a shader that no TEXTURE line has defined");
    p.near_lod = in.TXT_flt_scan();
    p.far_lod = in.TXT_flt_scan();
    if (form == seg_draped || form == seg_graded) p.t_scale = in.TXT_flt_scan();
    const bool metres = form == seg_draped || form == seg_graded;
    auto lateral = [&] { return metres ? from_left(in.TXT_flt_scan()) : from_fraction(in.TXT_flt_scan()); };
    p.x_left = lateral();
    if (form != seg_draped) p.y_left = in.TXT_flt_scan();
    p.s_left = in.TXT_flt_scan();
    p.x_right = lateral();
    if (form != seg_draped) p.y_right = in.TXT_flt_scan();
    p.s_right = in.TXT_flt_scan();
    p.draped = form == seg_draped ? 1 : 0;
    if (p.draped == 0) {
      // The normal is the strip's slope turned by a right angle: a strip rising 4 over 3 metres
      // has l = 5 and gets side -0.8, up 0.6. Two-sided definitions and strips of no length point
      // straight up.
      const float dx = p.x_right - p.x_left, dy = p.y_right - p.y_left, l = std::sqrt(dx * dx + dy * dy);
      if (def.two_sided != 0 || !(l > 0)) {
        p.n_up_left = p.n_up_right = 1;
      } else {
        p.n_side_left = p.n_side_right = -dy / l;
        p.n_up_left = p.n_up_right = dx / l;
      }
    }
    if (form != seg_plain) surface_of(p);
    // Lets s be given in the units of SCALE: with a scale of 1024, 512 becomes 0.5. It applies to
    // segments read after the SCALE line.
    if (scale != 1.0f) {
      p.s_left /= scale;
      p.s_right /= scale;
    }
    const int offset = def.shader_offsets[static_cast<std::size_t>(p.shader)];
    // A mismatch between form and polygon offset is reported, but the segment is kept.
    if (form == seg_draped && offset <= 0)
      DSF_NonFatalError(in,
                        "Draped road segment from real road type %d uses shader %d that does not have polygon "
                        "offset.\n",
                        type_number, p.shader);
    if (form == seg_graded && offset > 0)
      DSF_NonFatalError(in, "Graded road segment from real road type %d uses shader %d that does has polygon offset.\n",
                        type_number, p.shader);
    RoadDef_t::RoadType& t = current_type();
    t.used_shaders.insert(p.shader);
    t.segments.push_back(std::move(p));
  }

  void segment_normals()
  {
    RoadDef_t::RoadType& t = current_type();
    // Overrides the normals of the segment read last. This works because segments keep their file
    // order until the whole text is read.
    if (t.segments.empty()) return reject("SEGMENT_NORMALS before any segment of its road type");
    RoadDef_t::SegPart& p = t.segments.back();
    p.n_side_left = in.TXT_flt_scan();
    p.n_up_left = in.TXT_flt_scan();
    p.n_side_right = in.TXT_flt_scan();
    p.n_up_right = in.TXT_flt_scan();
  }

  void wire()
  {
    RoadDef_t::WireSpec w;
    w.near_lod = in.TXT_flt_scan();
    w.far_lod = in.TXT_flt_scan();
    w.lateral = from_fraction(in.TXT_flt_scan());
    w.height = in.TXT_flt_scan();
    w.droop = in.TXT_flt_scan();
    current_type().wires.push_back(w);
    // Tells ReadFromDef to append the wire shader at the end.
    wires = true;
  }

  void object_plain()
  {
    std::string name;
    in.TXT_str_scan_space(&name);
    const asset_range r = load_objects(name);
    // An empty range means no model was found, and for an OBJECT line that fails the whole
    // definition.
    if (r.start == r.end) return fail("We were not able to load any OBJs for the object %s\n", name.c_str());
    RoadDef_t::ObjSpec o;
    o.models.push_back(r);
    o.lateral_min = o.lateral_max = from_fraction(in.TXT_flt_scan());
    o.heading_min = o.heading_max = in.TXT_flt_scan();
    o.draped = in.TXT_int_scan() > 0;
    o.spacing_min = o.spacing_max = in.TXT_flt_scan();
    o.offset_min = o.offset_max = in.TXT_flt_scan();
    // The older line form names no placement, so it follows from the values: a positive spacing
    // means DIST, otherwise a positive offset means SEG, and with neither it is VERT.
    o.mode = o.spacing_min > 0 ? road_obj_dist : o.offset_min > 0 ? road_obj_seg : road_obj_vert;
    add_object(std::move(o));
  }

  void object_v10(bool draped)
  {
    // The position of a word in this list is cast to road_obj_mode, so the order must match the
    // enum: END is 4, the value of road_obj_end.
    static const char* const modes[] = {"DIST", "SEG", "VERT", "BEGIN", "END", "CREASE"};
    std::string word;
    in.TXT_str_scan_space(&word);
    const auto m = std::find(std::begin(modes), std::end(modes), word);
    if (m == std::end(modes)) {
      // No meaning to give it: the placement is dropped.
      DSF_NonFatalError(in, "Bad placement type for v10 object command: %s\n", word.c_str());
      return;
    }
    std::string name;
    in.TXT_str_scan_space(&name);
    const asset_range r = load_objects(name);
    if (r.start == r.end) return fail("We were not able to load any OBJs for the object %s\n", name.c_str());
    RoadDef_t::ObjSpec o;
    o.models.push_back(r);
    o.mode = static_cast<road_obj_mode>(m - std::begin(modes));
    o.draped = draped;
    o.lateral_min = from_left(in.TXT_flt_scan());
    o.lateral_max = from_left(in.TXT_flt_scan());
    o.heading_min = in.TXT_flt_scan();
    o.heading_max = in.TXT_flt_scan();
    o.spacing_min = in.TXT_flt_scan();
    o.spacing_max = in.TXT_flt_scan();
    o.offset_min = in.TXT_flt_scan();
    o.offset_max = in.TXT_flt_scan();
    add_object(std::move(o));
  }

  void add_object(RoadDef_t::ObjSpec o)
  {
    RoadDef_t::RoadType& t = current_type();
    t.objects.push_back(std::move(o));
    // The object is remembered by type and index, not by address, because the vector may move its
    // elements as it grows.
    last_kind = last_road;
    last_type = type_number;
    last_index = t.objects.size() - 1;
  }

  template <class Spec>
  void read_freq(Spec& o)
  {
    o.density_min = in.TXT_flt_scan();
    o.density_max = in.TXT_flt_scan();
    for (int i = 0; i < 4; ++i) {
      o.freq[i] = in.TXT_flt_scan();
      o.amp[i] = in.TXT_flt_scan();
    }
    // The file gives periods, stored as frequencies: 50 becomes 0.02. A zero stays zero and means
    // no noise term.
    for (float& f : o.freq)
      if (f != 0) f = 1.0f / f;
  }

  void object_freq()
  {
    // last_kind names one kind of object at a time, so at most one of the two lookups succeeds.
    if (RoadDef_t::ObjSpec* o = last_road_object()) return read_freq(*o);
    if (RoadDef_t::JuncObj* o = last_junc_object()) return read_freq(*o);
    DSF_NonFatalError(in, "OBJECT_FREQ used before any object was specified in road file.");
  }

  void object_alt()
  {
    RoadDef_t::ObjSpec* ro = last_road_object();
    RoadDef_t::JuncObj* jo = last_junc_object();
    if (ro == nullptr && jo == nullptr)
      return DSF_NonFatalError(in, "Illegal OBJECT_ALT before any segment or junction objects.");
    std::string name;
    in.TXT_str_scan_space(&name);
    const asset_range r = load_objects(name);
    // A missing alternative is only logged, since the object still has the models of its own line.
    if (r.start == r.end) return DSF_NonFatalError(in, "We were not able to load any OBJs for the object %s\n", name.c_str());
    // Loading may not move the records: they live in the type and rule lists.
    (ro != nullptr ? ro->models : jo->models).push_back(r);
  }

  void car(int form)  // 0 CAR, 1 CAR_DRAPED, 2 CAR_GRADED
  {
    RoadDef_t::CarSpec c;
    c.reverse = in.TXT_int_scan();
    const float lat_v = in.TXT_flt_scan();
    c.lateral = form == 0 ? from_fraction(lat_v) : from_left(lat_v);
    c.speed = in.TXT_flt_scan();
    c.density = in.TXT_flt_scan();
    c.car_type = in.TXT_int_scan();
    c.draped = form == 1 ? 1 : 0;
    // An odd density or speed is replaced, and the lane is kept: no density gives 0, no speed
    // gives 1.
    if (c.density < 0 || c.density > 1) {
      DSF_NonFatalError(in, "Car spawn density must be between 0.0 and 1.0, CAR line has %f.", c.density);
      c.density = 0;
    }
    if (!(c.speed > 0)) {
      DSF_NonFatalError(in, "Car velocities must be greater than zero, CAR line has %f.", c.speed);
      c.speed = 1.0f;
    }
    // Car types must stand before the lanes that use them: with three defined, the numbers 0 to 2
    // are accepted.
    const int highest = static_cast<int>(def.car_types.size()) - 1;
    if (c.car_type < 0 || c.car_type > highest)
      return fail("CAR line requires car type %d but we have %d cars defined.", c.car_type, highest);
    current_type().cars.push_back(c);
  }

  RoadDef_t::CarChoice car_choice(float front, float back)
  {
    RoadDef_t::CarChoice c;
    c.front = front;
    c.back = back;
    in.TXT_str_scan_space(&c.path);
    set_path_to_right_dirchars(c.path);
    std::vector<std::string> files;
    DSF_LocateResourceSecondaryMultipleWithLibrary(lon, lat, resource_kind_object, folder, c.path, false, files);
    // Files that do not load are skipped, so the list may end up shorter than the files found, or
    // empty. A tile, when given, is handed each loaded object to hold.
    for (const std::string& f : files)
      if (obj_mod_struct* o = build_obs(f, 0, tex_load_async, tex_fail_scene, road_object_flags)) {
        c.models.push_back(o);
        if (tile != nullptr) tile->accum_cus_obj(o);
      }
    return c;
  }

  void train_car()
  {
    // The levels are type, variant and car. TRAIN opens a type, TRAIN_VARIANT a variant in the
    // last type, and this line adds a car to the last variant, so both must exist.
    if (def.car_types.empty() || def.car_types.back().empty())
      return reject("TRAIN_CAR before any TRAIN_VARIANT");
    const float front = in.TXT_flt_scan(), back = in.TXT_flt_scan();
    def.car_types.back().back().push_back(car_choice(front, back));
  }

  void road_draped()
  {
    const int mode = in.TXT_int_scan();
    // From here the current number is a virtual type, which the ROAD_DRAPE_CHOICE lines after it
    // look up.
    type_number = in.TXT_int_scan();
    const float a = in.TXT_flt_scan(), b = in.TXT_flt_scan();
    if (def.road_types.count(type_number) != 0)
      DSF_NonFatalError(in, "The real road type %d is already included as a real type.\n", type_number);
    if (def.virtual_types.count(type_number) != 0)
      DSF_NonFatalError(in, "The real road type %d is included twice as a draped type.\n", type_number);
    RoadDef_t::RoadDrape& v = def.virtual_types[type_number];
    v.mode = mode;
    v.param_a = a;
    v.param_b = b;
    // Stays at -1 until a choice names a real type that is already defined.
    v.width = -1.0f;
    v.half_left = v.half_right = 0;
    v.stub_in = v.stub_out = 0;
  }

  void drape_choice()
  {
    const auto v = def.virtual_types.find(type_number);
    if (v == def.virtual_types.end()) return reject("ROAD_DRAPE_CHOICE outside a ROAD_DRAPED type");
    const float h = in.TXT_flt_scan();
    const int real = in.TXT_int_scan();
    // Heights beyond an int's range cannot be a threshold in whole metres.
    if (!(std::fabs(h) < 2.0e9f)) return reject("ROAD_DRAPE_CHOICE height out of range");
    // Both tables grow together, so one choice index serves both. The cast drops the fraction: 7.9
    // becomes 7.
    v->second.thresholds.push_back(static_cast<int>(h));
    v->second.real_types.push_back(real);
    // Number 0 names no real type: the choice keeps its place in the tables but gives no width.
    if (real == 0) return;
    const auto r = def.road_types.find(real);
    if (r == def.road_types.end()) {
      DSF_NonFatalError(in, "Real type %d missing for virtual type %d's draping table.\n", real, type_number);
      return;
    }
    // Each known choice overwrites these, so the last one in the table sets the virtual type's
    // width.
    v->second.width = r->second.width;
    v->second.half_left = r->second.half_left;
    v->second.half_right = r->second.half_right;
  }

  // One line at its first word; false for a word of no keyword.
  bool line()
  {
    // The words are tried in turn, and SEGMENT comes before SEGMENT_HARD, so the chain relies on
    // matches of whole words. The comma form runs the handler and then reports the word as known.
    if (kw(in, "TEXTURE") || kw(in, "TEXTURE_BRIDGE")) return texture(), true;
    if (kw(in, "SCALE")) return scale = in.TXT_flt_scan(), true;
    // Shader settings belong to the texture read last, so they are tried only once a texture
    // exists.
    if (!def.shaders.empty() &&
        read_multi_shader(lon, lat, in, multi_allow_tile | multi_allow_detail, folder, def.shaders.back(), tile))
      return true;
    if (kw(in, "ROAD_TYPE")) return road_type(), true;
    if (kw_alone(in, "REQUIRE_EVEN")) {
      const float p = in.TXT_flt_scan();
      // A value of 0 is stored as 1, to tell the line apart from a type that has none, where the
      // field is 0.
      current_type().require_even = p == 0 ? 1.0f : p;
      return true;
    }
    if (kw(in, "SHOW_LEVEL")) return current_type().show_level = in.TXT_int_scan(), true;
    if (kw(in, "SEGMENT")) return segment(seg_plain), true;
    if (kw(in, "WIRE")) return wire(), true;
    if (kw(in, "OBJECT")) return object_plain(), true;
    if (kw(in, "SEGMENT_HARD")) return segment(seg_hard), true;
    if (kw(in, "CAR")) return car(0), true;
    if (kw(in, "CAR_MODEL")) {
      // A single car is stored as a train: one type with one variant holding one car of zero front
      // and back length.
      def.car_types.emplace_back(1);
      def.car_types.back()[0].push_back(car_choice(0, 0));
      return true;
    }
    if (kw_alone(in, "TRAIN")) return def.car_types.emplace_back(), true;
    if (kw_alone(in, "TRAIN_VARIANT")) {
      // A refused line still counts as known, so it is not passed on to the junction keywords.
      if (def.car_types.empty()) return reject("TRAIN_VARIANT before any TRAIN"), true;
      return def.car_types.back().emplace_back(), true;
    }
    if (kw(in, "TRAIN_CAR")) return train_car(), true;
    if (kw(in, "VARIANTS")) {
      if (def.shader_variants.empty()) return reject("VARIANTS before any TEXTURE"), true;
      return def.shader_variants.back() = in.TXT_int_scan(), true;
    }
    if (kw(in, "ROAD_DRAPED")) return road_draped(), true;
    if (kw(in, "ROAD_DRAPE_CHOICE")) return drape_choice(), true;
    // Normals are worked out as segments are read, so this affects just the segments after it.
    if (kw_alone(in, "ONE_SIDED")) return def.two_sided = 0, true;
    if (kw(in, "SEGMENT_DRAPED")) return segment(seg_draped), true;
    if (kw(in, "SEGMENT_GRADED")) return segment(seg_graded), true;
    if (kw(in, "SEGMENT_NORMALS")) return segment_normals(), true;
    if (kw(in, "CAR_DRAPED")) return car(1), true;
    if (kw(in, "CAR_GRADED")) return car(2), true;
    if (kw(in, "OBJECT_DRAPED")) return object_v10(true), true;
    if (kw(in, "OBJECT_GRADED")) return object_v10(false), true;
    if (kw(in, "OBJECT_FREQ")) return object_freq(), true;
    if (kw(in, "OBJECT_ALT")) return object_alt(), true;
    if (kw(in, "ROAD_CENTER")) {
      RoadDef_t::RoadType& t = current_type();
      // Moves the centre line within the same width: 3 of 10 metres leaves 7 on the right.
      // Positions already converted are not changed, so it has to come before the lines that
      // depend on it.
      t.half_left = in.TXT_flt_scan();
      t.half_right = t.width - t.half_left;
      return true;
    }
    // Words not matched so far are tried as junction keywords, and that answer becomes the line's.
    return junction_line();
  }
};

}  // namespace

// Leaves the failed flag alone, so reading goes on with the next line; the caller has to return
// without storing anything that relies on the refused values.
void road_def_reader::reject(const char* why)
{
  DSF_NonFatalError(in, "Road definition line refused: %s.\n", why);
}

void road_def_reader::fail(const char* fmt, ...)
{
  char text[dsf_error_message_max + 1];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  // The finished text is passed as an argument, so a percent sign in a file name is not read as a
  // format. Text beyond the buffer is cut off.
  DSF_NonFatalError(in, "%s", text);
  // Ends the loop in ReadFromDef after the current line and makes it discard the definition.
  failed = true;
}

RoadDef_t::ObjSpec* road_def_reader::last_road_object()
{
  if (last_kind != last_road) return nullptr;
  // Looked up anew on each call; the pointer holds until the type's object list next grows.
  return &def.road_types[last_type].objects[last_index];
}

RoadDef_t::JuncObj* road_def_reader::last_junc_object()
{
  if (last_kind != last_junc) return nullptr;
  // The index counts within the newest junction, the one whose lines are being read.
  return &def.junctions.back().objects[last_index];
}

asset_range road_def_reader::load_objects(const std::string& raw)
{
  std::string name = raw;
  set_path_to_right_dirchars(name);
  // An empty name is answered here and does not reach the model search.
  if (name.empty()) return {};
  return load_model_set(lon, lat, name, folder, def.objects, tile);
}

bool RoadDef_t::ReadFromDef(int lon, int lat, const char* path, REN_degree* tile)
{
  road_types.clear();
  shaders.clear();
  shader_offsets.clear();
  shader_extra.clear();
  shader_variants.clear();
  two_sided = 1;
  const std::string file = path != nullptr ? path : "";
  // The folder keeps its slash, so names can be appended directly: roads/a.net gives roads/, and a
  // bare file name gives an empty folder.
  const std::size_t slash = file.find_last_of('/');
  xmap_class in(file);
  if (in.check_file(text_header, road_def_versions, road_def_type_word) == 0) {
    in.close();
    return false;
  }
  road_line_reader r(*this, in, lon, lat, tile, file, slash == std::string::npos ? "" : file.substr(0, slash + 1));
  while (!in.at_end() && !r.failed) {
    // The result is not used: an unknown word is passed over, because the next call skips whatever
    // is left of the line.
    r.line();
    in.TXT_str_scan_eoln(nullptr);
  }
  if (r.failed) {
    // Half a definition would build roads without their parts. Without a
    // tile nobody else holds the objects it loaded.
    in.close();
    // These pointers must be released before the assignment below drops the lists that hold them.
    // With a tile given, the tile holds the objects, so they are not released here.
    if (tile == nullptr) {
      for (obj_mod_struct* o : objects) obj_release_kill(o);
      for (const auto& type : car_types)
        for (const auto& variant : type)
          for (const CarChoice& c : variant)
            for (obj_mod_struct* o : c.models) obj_release_kill(o);
    }
    *this = RoadDef_t{};
    return false;
  }
  // Appended last, so the numbers the file uses for its own shaders keep their meaning.
  if (r.wires) {
    shader_offsets.push_back(0);
    shader_extra.push_back(0);
    shaders.emplace_back();
    shaders.back().base_tex = tman.get_known_obj(road_wire_known_texture);
  }
  // Orders the strips by their higher edge, so one with edges at 0 and 2 comes after one flat at
  // 1. The sort is stable, which keeps strips of equal height in file order.
  for (auto& [number, type] : road_types)
    std::stable_sort(type.segments.begin(), type.segments.end(), [](const SegPart& a, const SegPart& b) {
      return std::max(a.y_left, a.y_right) < std::max(b.y_left, b.y_right);
    });
  // Runs after the loop, when the road types and shaders of the whole text are known.
  r.finish_junctions();
  in.close();
  return true;
}
