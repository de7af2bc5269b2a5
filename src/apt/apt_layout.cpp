/*
 * Rereads one airport's stretch of its file and collects the layout that the table reader only
 * checks in passing. IO_apt_more maps the span from file_start to file_end, and layout_reader
 * walks its rows in file order; a handler takes its columns from left to right and the loop drops
 * the rest of the line. A chain row opens an entry in new_taxi and the node rows after it fill the
 * entry opened last, so row order matters. Checks on whole chains wait until the rows are read.
 */
#include "apt/apt_layout.h"

#include <algorithm>

#include "apt/apt_codes.h"
#include "files/scenery_errors.h"
#include "shell/shell_globals.h"
#include "utl/xmap.h"

namespace {

constexpr float mtr_per_ft = 0.3048f;
constexpr float min_size_mtr = 0.3048f;
constexpr int sign_reserved_codes[] = {0};
constexpr int first_signs_flag_version = 810;
constexpr int line_code_fallback = 9;  // the kind of line code 1

// Maps 0 to 1 onto 0 to rwy_fraction_mask and drops the fraction. The clamp keeps a ratio above 1
// from spilling into the neighbouring fields of flags.
std::uint32_t fraction_bits(float v)
{
  const float scaled = v * static_cast<float>(rwy_fraction_mask);
  return static_cast<std::uint32_t>(std::clamp(static_cast<int>(scaled), 0, static_cast<int>(rwy_fraction_mask)));
}

struct layout_reader {
  xmap_class& file;
  const vec_apt_struct& apt;
  int index;
  vec_apt_more& out;

  const char* path() const { return apt.file_path.c_str(); }
  template <std::size_t N>
  int code(int file_code, const int (&table)[N], int fallback, const char* what)
  {
    return translate_code(file_code, table, fallback, what, index, path(), file);
  }

  void old_piece()
  {
    vec_old_taxi_struct piece;
    piece.lat = file.TXT_dob_scan();
    piece.lon = file.TXT_dob_scan();
    std::string designator;
    file.TXT_str_scan_space(&designator);
    piece.heading = file.TXT_flt_scan();
    piece.length_mtr = file.TXT_flt_scan() * mtr_per_ft;
    // These two columns hold the displaced thresholds and stopways of a runway, which a taxiway
    // rectangle has no use for.
    file.TXT_str_scan_space(nullptr);
    file.TXT_str_scan_space(nullptr);
    piece.width_mtr = file.TXT_flt_scan() * mtr_per_ft;
    const int lighting = file.TXT_int_scan();
    const int surface = code(file.TXT_int_scan(), apt2surface, surf_asphalt, "Invalid surface code");
    // Shoulder and markings are looked up and dropped: reading them keeps the later columns in
    // step.
    code(file.TXT_int_scan(), apt2shoulder, 0, "Invalid shoulder code");
    code(file.TXT_int_scan(), apt2markings, 0, "Invalid markings code");
    const float roughness = std::clamp(file.TXT_flt_scan(), 0.0f, 1.0f);
    if (apt.file_version >= first_signs_flag_version) file.TXT_str_scan_space(nullptr);
    const bool taxiway = designator.empty() || designator[0] == 'x';
    if (!taxiway) {
      // The table reader held runways to a size when the file loaded, and
      // lets taxiway pieces be shapeless. A piece of a custom package that
      // has changed since is left out.
      if (piece.width_mtr < min_size_mtr)
        DSF_PackageFault(apt.file_path, file.TXT_line_num(),
                         "The apt data file has a runway width  of less than 1 foot!", "NOT ACCEPTABLE!",
                         "Fix this airport!", apt.name);
      else if (piece.length_mtr < min_size_mtr)
        DSF_PackageFault(apt.file_path, file.TXT_line_num(),
                         "The apt data file has a runway length of less than 1 foot!", "NOT ACCEPTABLE!",
                         "Fix this airport!", apt.name);
      // A runway already stands in the airport's runway table, so its row adds nothing to the
      // layout.
      return;
    }
    // The second and fifth of the six lighting digits are the edge lights of the two ends. 161161
    // has a 6 in both places; one is enough to make the piece blue.
    const bool blue = lighting / 10 % 10 == 6 || lighting / 10000 % 10 == 6;
    piece.encode(rwy_surface_type(surface), roughness, blue ? 1 : 0);
    out.old_taxi.push_back(piece);
  }

  void windsock()
  {
    vec_soc_struct sock;
    sock.lat = file.TXT_dob_scan();
    sock.lon = file.TXT_dob_scan();
    sock.lit = static_cast<std::uint8_t>(file.TXT_int_scan() & 0xff);
    out.socks.push_back(sock);
  }

  void sign()
  {
    vec_sign_struct s;
    s.lat = file.TXT_dob_scan();
    s.lon = file.TXT_dob_scan();
    s.heading = file.TXT_flt_scan();
    // The style column is read to get past it; s.style keeps its default of 0.
    code(file.TXT_int_scan(), sign_reserved_codes, 0, "Invalid taxi sign style code");
    s.size = code(file.TXT_int_scan(), apt2size, 0, "Invalid taxi sign style code");
    file.TXT_str_scan_space(&s.text);
    out.signs.push_back(std::move(s));
  }

  void lighting_object()
  {
    vec_papi_struct p;
    p.lat = file.TXT_dob_scan();
    p.lon = file.TXT_dob_scan();
    p.type = code(file.TXT_int_scan(), apt2gls850, gls_none, "Invalid PAPI/VASI code");
    p.heading = file.TXT_flt_scan();
    p.angle = file.TXT_flt_scan();
    out.papis.push_back(p);
  }

  void chain(int row)
  {
    vec_new_taxi_struct c;
    c.is_boundary = row == 130 ? 1 : 0;
    // Only a pavement row has these columns. A line or boundary keeps surf_transparent and zero
    // roughness.
    if (row == 110) {
      c.surface = code(file.TXT_int_scan(), apt2surface, surf_asphalt, "Invalid surface code");
      c.roughness = file.TXT_flt_scan();
      c.tex_heading = file.TXT_flt_scan();
    }
    out.new_taxi.push_back(std::move(c));
  }

  void node(int row)
  {
    if (out.new_taxi.empty()) {
      DSF_PackageFault(apt.file_path, file.TXT_line_num(),
                       "You cannot have a linear section without a new taxiway header", "The bad airport is:",
                       apt.name, apt.file_path);
      return;
    }
    vec_new_taxi_struct& c = out.new_taxi.back();
    std::int32_t word = 0;
    // The row code alone sets the low bits: 111 gives 0, 113 gives 3, 114 gives 7 and 116 gives 5.
    if (row >= 113) word |= node_ends;
    if (row == 113 || row == 114) word |= node_closes;
    const bool bezier = row == 112 || row == 114 || row == 116;
    if (bezier) word |= node_bezier;
    // A node adds one word to node_flags but two or four values to pts, so pts can be walked only
    // alongside the bezier bits.
    for (int i = 0; i < (bezier ? 4 : 2); ++i) c.pts.push_back(file.TXT_dob_scan());
    // Rows 115 and 116 end an open line. No stretch starts there, so no line kinds are read.
    if (row != 115 && row != 116) {
      // A missing code reads as 0, so the list ends at the line end too.
      for (int kind = file.TXT_int_scan(); kind != 0; kind = file.TXT_int_scan()) {
        const int value = translate_code_sparse(kind, apt2linear, static_cast<int>(std::size(apt2linear)),
                                                line_code_fallback, "Invalid linear feature code", index, path(),
                                                file);
        // A kind is a bit number: 9 sets 1 << 9, or 512. Several codes on one node gather in the
        // same word.
        word |= std::int32_t{1} << value;
      }
    }
    c.node_flags.push_back(word);
  }

  void end_checks()
  {
    if (!out.old_taxi.empty() && !out.new_taxi.empty())
      DSF_NonFatalError(apt.file_path,
                        "You cannot combine old and new taxiays in the same layout for the airport %s (%s).  It has "
                        "%d old taxiways and %d new taxiways.",
                        apt.name.c_str(), apt.icao, static_cast<int>(out.old_taxi.size()),
                        static_cast<int>(out.new_taxi.size()));
    for (vec_new_taxi_struct& c : out.new_taxi) {
      // A chain without nodes is reported but stays in the list, so users of new_taxi must expect
      // empty ones. It is tested first because back() needs an element.
      if (c.node_flags.empty()) {
        DSF_NonFatalError(apt.file_path,
                          "You have a taxiway, boundary, or line element with no vertices in airport %s (%s).",
                          apt.name.c_str(), apt.icao);
      } else if ((c.node_flags.back() & node_ends) == 0) {
        DSF_NonFatalError(apt.file_path,
                          "You have an unterminated taxiway, boundary, or line element in airport %s (%s), "
                          "pavement type is %d",
                          apt.name.c_str(), apt.icao, c.surface);
        // Adds the end bit without node_closes, so the chain stops at its last node and is not
        // joined to its first.
        c.node_flags.back() |= node_ends;
      }
    }
  }

  void read()
  {
    while (!file.at_end()) {
      const int row = file.TXT_int_scan();
      // file_end is taken after the code that closed the airport was read, so the span can still
      // hold a 99 or the next header's code.
      if (row == 99 || row == apt_type_land || row == apt_type_seaplane || row == apt_type_heliport) break;
      switch (row) {
        case 10: old_piece(); break;
        case 19: windsock(); break;
        case 20: sign(); break;
        case 21: lighting_object(); break;
        case 110:
        case 120:
        case 130: chain(row); break;
        default:
          if (row >= 111 && row <= 116) node(row);
          break;
      }
      file.TXT_str_scan_eoln(nullptr);
    }
    end_checks();
  }
};

}  // namespace

void vec_old_taxi_struct::encode(rwy_surface_type surface, float roughness, int blue)
{
  // Shifts bind tighter than the bitwise or, so the three fields are moved into place before they
  // are joined; get_surface, get_roughness and has_blue_lights undo this.
  flags = (static_cast<std::uint32_t>(surface) & rwy_surface_mask) | (static_cast<std::uint32_t>(blue) & 1u)
                                                                          << rcls_offset |
          fraction_bits(roughness) << roughness_offset;
}

int IO_apt_more(int apt, vec_apt_more& out)
{
  // Emptied before the checks, so an early return cannot leave the layout of an airport read
  // earlier.
  out = vec_apt_more{};
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return 1;
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(apt)];
  if (a.file_end <= a.file_start) return 1;
  xmap_class file(a.file_path, a.file_start, a.file_end - a.file_start);
  if (file.begin == nullptr) return 1;
  layout_reader{file, a, apt, out}.read();
  return 1;
}
