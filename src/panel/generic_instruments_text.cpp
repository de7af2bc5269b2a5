/*
 * Holds the keyword and name tables of the panel text, and the small scanning and escaping helpers
 * that work with them. The name arrays feed both the `fields` entries and the public spans, so a
 * name has the same position whichever way it is reached. A keyword goes through
 * panel_text_field_named to its entry, whose member pointers tell the caller which part of a
 * veh_panl_class to read or fill. A value that is a name goes through enum_convert or
 * enum_convert_bit, which both rest on find_word and move the cursor held in the xmap_class.
 */
#include "panel/generic_instruments_text.h"

#include <array>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "shell/shell_globals.h"
#include "utl/txt_scan.h"
#include "utl/xmap.h"

namespace {

// A name's position is the number kept in the record, so a name inserted in the middle shifts the
// meaning of the numbers after it. The spelling is matched and written exactly as it stands.
constexpr const char* light_mode_names[] = {"MECHANICAL",    "BACK_LIT_MANUAL", "GLASS_AUTO",
                                            "GLASS_TRANS_AUOTO", "BACK_LIT_AUTO", "GLASS_MANUAL",
                                            "GLASS_TRANS_MANUAL", "HUD"};
constexpr const char* deflect_src_names[] = {"NONE", "NAV1", "NAV2", "GPS", "SEL"};
constexpr const char* radio_type_names[] = {"COM", "NAV", "ADF", "XPDR", "ADF3"};
constexpr const char* rotary_type_names[] = {"ROTARY",    "LEFT_RIGHT", "UP_DOWN",  "PUSH",
                                             "MOMENTARY", "NO_CLICK",   "RHEOSTAT", "RADIO"};
constexpr const char* cursor_type_names[] = {"DEFAULT",      "ROT_SMALL", "ROT_SMALL_L", "ROT_SMALL_R", "ROT_MEDIUM",
                                             "ROT_MEDIUM_L", "ROT_MEDIUM_R", "ROT_BIG",  "ROT_BIG_L",   "ROT_BIG_R",
                                             "UP_DOWN",      "UP",        "DOWN",        "LEFT_RIGHT",  "LEFT",
                                             "RIGHT",        "HANDLE",    "BUTTON"};
constexpr const char* map_orientation_names[] = {"NORTH_UP", "HEADING_UP", "COURSE_UP", "PLAN_VIEW"};
// Position n becomes bit n here: ROUTE_LINES at 5 is 32 and WXR at 8 is 256.
constexpr const char* map_layer_names[] = {"APT",         "LOC",  "VOR", "NDB", "FIX", "ROUTE_LINES",
                                           "ROUTE_FIXES", "TCAS", "WXR"};

using P = veh_panl_class;
using K = panel_field_kind;

// Like the helpers after it, this fills only the member pointers its kind uses and leaves the
// others null, so code has to look at `kind` before it follows a pointer.
constexpr panel_text_field real(const char* k, float P::* m) { return {.keyword = k, .kind = K::real, .real = m}; }

// Without explicit limits the whole int32 range is allowed. The limits are only stored in the
// entry, not applied here.
constexpr panel_text_field integer(const char* k, std::int32_t P::* m, std::int32_t lo = INT32_MIN,
                                   std::int32_t hi = INT32_MAX)
{
  return {.keyword = k, .kind = K::integer, .integer = m, .lo = lo, .hi = hi};
}

constexpr panel_text_field truncated(const char* k, std::int32_t P::* m)
{
  return {.keyword = k, .kind = K::truncated, .integer = m};
}

constexpr panel_text_field name(const char* k, std::int32_t P::* m, std::span<const char* const> names)
{
  return {.keyword = k, .kind = K::name, .integer = m, .names = names};
}

// `index` stays null for a text without an array index, as with IMAGE and COMMAND; the writer
// tests for that.
constexpr panel_text_field text(const char* k, char (P::* m)[panl_name_len], std::int32_t P::* index = nullptr)
{
  return {.keyword = k, .kind = K::text, .integer = index, .text = m};
}

constexpr panel_text_field show(const char* k, float P::* value, char (P::* m)[panl_name_len], std::int32_t P::* index)
{
  return {.keyword = k, .kind = K::show, .real = value, .integer = index, .text = m};
}

constexpr panel_text_field escaped(const char* k, std::string P::* m)
{
  return {.keyword = k, .kind = K::escaped, .string = m};
}

// `bit` is a mask, not a position: GROUP_OPEN passes 8, which is the fourth bit.
constexpr panel_text_field flag(const char* k, unsigned char P::* m, int bit)
{
  return {.keyword = k, .kind = K::flag, .flags = m, .bit = bit};
}

// Two keywords may share a member: DIGITS and OFFSET_X both use `digits`, OFFSET and OFFSET_Y both
// use `offset`, and the record's type decides which one is written. The keywords themselves have
// to be unique, because the lookup keeps only the first of two equal ones.
const panel_text_field fields[] = {
    {.keyword = "POS", .kind = K::real_pair, .real = &P::ins_x, .real2 = &P::ins_y},
    text("IMAGE", &P::pngfile),
    text("COMMAND", &P::cmdstring),
    text("DATAREF", &P::dataref_use, &P::dref_use_idx),
    show("SHOW_LESS", &P::check_lo, &P::dataref_lo, &P::dref_lo_idx),
    show("SHOW_EQUAL", &P::check_eq, &P::dataref_eq, &P::dref_eq_idx),
    show("SHOW_GREATER", &P::check_hi, &P::dataref_hi, &P::dref_hi_idx),
    real("SIZE", &P::ins_size),
    flag("COPILOT", &P::ins_specs, 2),
    flag("LOCKED", &P::edit_flags, 1),
    flag("HIDE", &P::edit_flags, 2),
    flag("CHAINED", &P::edit_flags, 4),
    flag("GROUP_OPEN", &P::edit_flags, 8),
    flag("KF_WRAP_BOTTOM", &P::edit_flags, 16),
    flag("KF_WRAP_TOP", &P::edit_flags, 32),
    {.keyword = "CLIP", .kind = K::flag, .integer = &P::clip},
    name("LIGHT_MODE", &P::lighting_mode, light_mode_names),
    integer("LIGHT_RHEOSTAT", &P::light_rheo, -1, panel_text_rheostats - 1),
    integer("BUS_SRC", &P::bus_src),
    {.keyword = "CORNERS", .kind = K::corners},
    {.keyword = "KEY_FRAME", .kind = K::key_frame},
    escaped("TOOLTIP", &P::tooltip),
    escaped("COMMENT", &P::comment),
    integer("IS_DRAGGABLE", &P::is_draggable),
    real("CLICK_RADIUS", &P::click_rad),
    real("OFFSET", &P::offset),
    name("DEFLECT_SRC", &P::deflect_src, deflect_src_names),
    name("MAP_ORIENTATION", &P::map_orientation, map_orientation_names),
    {.keyword = "MAP_LAYER", .kind = K::name_bits, .integer = &P::map_layer, .names = map_layer_names},
    real("DEFLECT_PIX", &P::deflect_offset),
    real("NEEDLE_OFFSET_X", &P::needle_offset_x),
    real("NEEDLE_OFFSET_Y", &P::needle_offset_y),
    real("CLICK_RADIUS_DY", &P::click_rad_dy),
    name("CURSOR", &P::custom_cursor, cursor_type_names),
    integer("CLICK_DX", &P::click_dx),
    integer("CLICK_DY", &P::click_dy),
    integer("DIGITS", &P::digits),
    name("ROTARY_TYPE", &P::rotary_type, rotary_type_names),
    real("STEP1", &P::rhe_step1),
    real("STEP2", &P::rhe_step2),
    integer("WRAP", &P::wrap_rheo),
    name("RADIO_TYPE", &P::radio_type, radio_type_names),
    integer("HAS_DETENTS", &P::has_detents),
    integer("DECIMALS", &P::decimals),
    real("LO_RED", &P::lo_red_val),
    real("HI_RED", &P::hi_red_val),
    real("LO_YELLOW", &P::lo_yel_val),
    real("HI_YELLOW", &P::hi_yel_val),
    truncated("IS_VERTICAL", &P::is_vertical),
    // A text instrument keeps its offsets in the fields of other kinds.
    truncated("OFFSET_X", &P::digits),
    real("OFFSET_Y", &P::offset),
    integer("PERIOD_WIDTH", &P::period_width),
    integer("LED_ROWS", &P::led_rows),
};

// The lock spans the message alone and is released at the inner brace, so TXT_xer_line runs
// without this function holding it.
void report(xmap_class& file)
{
  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << "There is an error in the panel text file - an invalid enmeration string.\n";
  }
  file.TXT_xer_line();
}

// The position of the next word in the table, -1 when it is not there.
int find_word(std::span<const char* const> table, xmap_class& file)
{
  while (file.cur < file.end && txt_is_blank(*file.cur)) ++file.cur;
  // Taken after the blanks are skipped. The cursor ends behind the word whether or not it is
  // found; at the end of the data the word is empty, matches no name and gives -1.
  const char* first = file.cur;
  while (file.cur < file.end && !txt_is_word_end(*file.cur)) ++file.cur;
  const std::string_view word(first, static_cast<std::size_t>(file.cur - first));
  for (std::size_t i = 0; i < table.size(); ++i)
    if (word == table[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace

// The extern declarations in the header give these const spans external linkage; without them they
// would be local to this source. Each span takes its length from its array, so an added name is
// counted without further change.
const std::span<const char* const> kLightMode = light_mode_names;
const std::span<const char* const> kDeflectSrc = deflect_src_names;
const std::span<const char* const> kRadioType = radio_type_names;
const std::span<const char* const> kRotaryType = rotary_type_names;
const std::span<const char* const> kCursorType = cursor_type_names;
const std::span<const char* const> kMapOrientation = map_orientation_names;
const std::span<const char* const> kMapLayer = map_layer_names;

const std::span<const panel_text_field> panel_text_fields = fields;

// Each dx is followed by its dy, for bl, tl, tr and br in turn. A CORNERS line has no labels, so a
// new order here would change what existing lines mean.
float veh_panl_class::* const panel_text_corners[8] = {&P::dx_bl, &P::dy_bl, &P::dx_tl, &P::dy_tl,
                                                      &P::dx_tr, &P::dy_tr, &P::dx_br, &P::dy_br};

const panel_text_field* panel_text_field_named(std::string_view keyword)
{
  // Built once, on the first call, even with several threads calling. The keys view the keyword
  // literals and the values point into `fields`; both last for the whole program, so the returned
  // pointer is never to be freed.
  static const std::unordered_map<std::string_view, const panel_text_field*> by_keyword = [] {
    std::unordered_map<std::string_view, const panel_text_field*> m;
    for (const panel_text_field& f : fields) m.emplace(f.keyword, &f);
    return m;
  }();
  const auto found = by_keyword.find(keyword);
  return found == by_keyword.end() ? nullptr : found->second;
}

// The result alone cannot tell a failure from the first name: with kDeflectSrc, "GPS" gives 3,
// while "NONE" and an unknown word both give 0, the latter with a report.
int enum_convert(std::span<const char* const> table, xmap_class& file)
{
  const int at = find_word(table, file);
  if (at >= 0) return at;
  report(file);
  return 0;
}

// Unlike in enum_convert, 0 stands for no name at all, so combining it into a set with OR leaves
// the set unchanged. "VOR" is at position 2 in kMapLayer and gives 4.
int enum_convert_bit(std::span<const char* const> table, xmap_class& file)
{
  const int at = find_word(table, file);
  if (at >= 0) return 1 << at;
  report(file);
  return 0;
}

// Builds a new string in one pass, so an escape just added is not scanned again. A carriage return
// with a line feed grows from two characters to four; backslashes already in the text pass through
// as they are.
void str_escape(std::string& text)
{
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  text = std::move(out);
}
