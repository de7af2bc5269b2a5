// Writing the panel text: the group nesting from the parent links, then per
// record the common lines and the lines of its type, each written through
// its entry of the keyword table.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "panel/generic_instruments.h"
#include "panel/generic_instruments_text.h"
#include "panel/ins_enum.h"
#include "utl/c_locale.h"

namespace {

// Decides whether a line of a table is written for a given record; wanted() evaluates it against
// the record and the keyword's entry.
enum class when {
  always,
  unless_default,  // the field differs from a new record's (a text: not empty)
  trigger_only,    // the record is a `gen_trigger`
  except_trigger,
  if_draggable,    // `is_draggable` is not 0
  if_deflecting,   // `deflect_src` is not 0
};

// The keyword is resolved by panel_text_field_named at write time, not at compile time. A keyword
// that is not in the field table produces no line and no message, so check the spelling when
// adding one.
struct line {
  const char* keyword;
  when condition;
};

// The table order is the order in the output. COMMAND and DATAREF exclude each other, so a record
// gets exactly one of them, even when its text is empty.
constexpr line common_lines[] = {
    {"POS", when::always},
    {"IMAGE", when::unless_default},
    {"COMMAND", when::trigger_only},
    {"DATAREF", when::except_trigger},
    {"SHOW_LESS", when::unless_default},
    {"SHOW_EQUAL", when::unless_default},
    {"SHOW_GREATER", when::unless_default},
    {"SIZE", when::unless_default},
    {"COPILOT", when::unless_default},
    {"LOCKED", when::unless_default},
    {"HIDE", when::unless_default},
    {"CHAINED", when::unless_default},
    {"GROUP_OPEN", when::unless_default},
    {"KF_WRAP_BOTTOM", when::unless_default},
    {"KF_WRAP_TOP", when::unless_default},
    {"CLIP", when::unless_default},
    {"LIGHT_MODE", when::always},
    {"LIGHT_RHEOSTAT", when::always},
    {"BUS_SRC", when::unless_default},
    {"CORNERS", when::unless_default},
    {"KEY_FRAME", when::unless_default},
    {"TOOLTIP", when::unless_default},
    {"COMMENT", when::unless_default},
};

// A group keeps only its show conditions and its editing flags.
constexpr line group_lines[] = {
    {"SHOW_LESS", when::unless_default}, {"SHOW_EQUAL", when::unless_default},
    {"SHOW_GREATER", when::unless_default}, {"LOCKED", when::unless_default},
    {"HIDE", when::unless_default}, {"CHAINED", when::unless_default},
    {"GROUP_OPEN", when::unless_default},
};

// This table and the ones after it hold the lines that follow common_lines for one type. A flag
// keyword must not be given `always` in them, because write_line prints a flag without testing its
// bit.
constexpr line trigger_lines[] = {{"CLICK_RADIUS", when::always},
                                  {"CLICK_RADIUS_DY", when::always},
                                  {"CURSOR", when::always},
                                  {"CLICK_DX", when::always},
                                  {"CLICK_DY", when::always}};
constexpr line rotary_lines[] = {
    {"DIGITS", when::always}, {"ROTARY_TYPE", when::always}, {"CLICK_RADIUS", when::always},
    {"CLICK_RADIUS_DY", when::always}, {"OFFSET", when::always}, {"STEP1", when::always},
    {"STEP2", when::always}, {"CURSOR", when::always}, {"CLICK_DX", when::always},
    {"CLICK_DY", when::always}};
// Serves both inst_gen_rheostat and inst_gen_rheostat_oneway, so a change here affects the two
// types.
constexpr line rheostat_lines[] = {
    {"CLICK_RADIUS", when::always}, {"CLICK_RADIUS_DY", when::always}, {"STEP1", when::always},
    {"STEP2", when::always}, {"OFFSET", when::always}, {"CURSOR", when::always},
    {"CLICK_DX", when::always}, {"CLICK_DY", when::always}, {"WRAP", when::always}};
constexpr line radiofreq_lines[] = {{"CLICK_RADIUS", when::always},
                                    {"DIGITS", when::always},
                                    {"RADIO_TYPE", when::always},
                                    {"CLICK_DX", when::always},
                                    {"CLICK_DY", when::always}};
constexpr line handle_lines[] = {{"CLICK_RADIUS", when::always}, {"HAS_DETENTS", when::always}};
constexpr line led_lines[] = {{"DIGITS", when::always},
                              {"DECIMALS", when::always},
                              {"PERIOD_WIDTH", when::always},
                              {"LED_ROWS", when::always}};
constexpr line rolling_lines[] = {{"DIGITS", when::always}};
// The conditional lines depend on other members of the same record: with `is_draggable` 0 there is
// no CLICK_RADIUS line, and with `deflect_src` 0 neither DEFLECT line appears.
constexpr line needle_lines[] = {{"IS_DRAGGABLE", when::always},   {"CLICK_RADIUS", when::if_draggable},
                                 {"OFFSET", when::always},         {"DEFLECT_SRC", when::if_deflecting},
                                 {"DEFLECT_PIX", when::if_deflecting}, {"NEEDLE_OFFSET_X", when::unless_default},
                                 {"NEEDLE_OFFSET_Y", when::unless_default}};
constexpr line pie_lines[] = {{"LO_RED", when::always},       {"HI_RED", when::always},
                              {"LO_YELLOW", when::always},    {"HI_YELLOW", when::always},
                              {"CLICK_RADIUS", when::always}, {"OFFSET", when::always}};
constexpr line pointer_lines[] = {{"IS_DRAGGABLE", when::always},
                                  {"CLICK_RADIUS", when::if_draggable},
                                  {"IS_VERTICAL", when::always},
                                  {"OFFSET", when::always}};
constexpr line text_lines[] = {{"OFFSET_X", when::always}, {"OFFSET_Y", when::always}};
// For MAP_LAYER, `always` still means one line per set bit, so an empty set writes none.
constexpr line map_nav_lines[] = {
    {"OFFSET", when::always}, {"MAP_ORIENTATION", when::always}, {"MAP_LAYER", when::always}};

struct type_lines {
  int type;
  std::span<const line> lines;
};

// The first entry with a matching type wins. A type without an entry is still written, but with
// its common lines only.
const type_lines lines_by_type[] = {
    {inst_gen_trigger, trigger_lines},    {inst_gen_rotary, rotary_lines},
    {inst_gen_rheostat, rheostat_lines},  {inst_gen_rheostat_oneway, rheostat_lines},
    {inst_gen_radiofreq, radiofreq_lines}, {inst_gen_handle, handle_lines},
    {inst_gen_LED, led_lines},            {inst_gen_rolling, rolling_lines},
    {inst_gen_needle, needle_lines},      {inst_gen_pie, pie_lines},
    {inst_gen_pointer, pointer_lines},    {inst_gen_text, text_lines},
    {inst_gen_map_nav, map_nav_lines},
};

std::span<const line> lines_of_type(int type)
{
  for (const type_lines& t : lines_by_type)
    if (t.type == type) return t.lines;
  return {};
}

// A fixed text as "%s" would print it: up to its first zero byte, and never
// past a line end, which would cut the record in two when read back.
template <std::size_t N>
std::string text_of(const char (&field)[N])
{
  // The bound is tested before the byte is read, so a field filled to its last byte without a zero
  // is not overrun. A field holding "ab", a line feed and "cd" gives "ab".
  std::size_t n = 0;
  while (n < N && field[n] != 0 && field[n] != '\r' && field[n] != '\n') ++n;
  return std::string(field, n);
}

// Numbers are compared exactly with a freshly constructed record, so they follow any change of the
// defaults in veh_panl_class. Texts, flags, corners and key frames are instead tested for being
// empty, clear or zero, whatever a new record holds.
bool is_default(const veh_panl_class& r, const panel_text_field& f)
{
  static const veh_panl_class fresh;
  switch (f.kind) {
    case panel_field_kind::real:
      return r.*f.real == fresh.*f.real;
    case panel_field_kind::real_pair:
      return r.*f.real == fresh.*f.real && r.*f.real2 == fresh.*f.real2;
    case panel_field_kind::integer:
    case panel_field_kind::truncated:
    case panel_field_kind::name:
    case panel_field_kind::name_bits:
      return r.*f.integer == fresh.*f.integer;
    case panel_field_kind::text:
    case panel_field_kind::show:
      // For a `show` entry only the text counts: a comparison value without a data reference is
      // treated as default and leaves no line.
      return text_of(r.*f.text).empty();
    case panel_field_kind::escaped:
      return (r.*f.string).c_str()[0] == 0;
    case panel_field_kind::flag:
      // A null `flags` pointer marks a flag kept in an int32, as with CLIP.
      return f.flags != nullptr ? (r.*f.flags & f.bit) == 0 : r.*f.integer == 0;
    case panel_field_kind::corners:
      return std::all_of(std::begin(panel_text_corners), std::end(panel_text_corners),
                         [&](float veh_panl_class::* c) { return r.*c == 0.0f; });
    case panel_field_kind::key_frame:
      return r.kf_count <= 0;
  }
  // Reached only with a kind outside the enumeration; calling it default keeps an `unless_default`
  // line from being written.
  return true;
}

bool wanted(const veh_panl_class& r, const panel_text_field& f, when condition)
{
  switch (condition) {
    case when::always:
      return true;
    case when::unless_default:
      return !is_default(r, f);
    case when::trigger_only:
      return r.ins_type == inst_gen_trigger;
    case when::except_trigger:
      return r.ins_type != inst_gen_trigger;
    case when::if_draggable:
      return r.is_draggable != 0;
    case when::if_deflecting:
      return r.deflect_src != 0;
  }
  return false;
}

void indent(std::ofstream& out, std::size_t depth)
{
  for (std::size_t i = 0; i < depth; ++i) out << "  ";
}

// A name outside its table has none to write; the table's first name is
// what the reader would make of it.
const char* name_at(std::span<const char* const> names, std::int32_t at)
{
  // The sign is tested before the cast, since a negative number would turn into a huge unsigned
  // one. `names` must not be empty. A `deflect_src` of 7 lies outside the five names and is
  // written as "NONE".
  return at >= 0 && static_cast<std::size_t>(at) < names.size() ? names[static_cast<std::size_t>(at)] : names[0];
}

// The data reference text and, when it has one, its array index.
void write_reference(std::ofstream& out, const char (&text)[panl_name_len], std::int32_t index)
{
  out << text_of(text);
  // Index 0 is a real index and is written as "[0]"; only a negative one leaves the brackets out.
  if (index >= 0) ouf_printf(out, "[%d]", index);
  out << '\n';
}

// Writes one field without asking whether it should appear; write_lines has checked that with
// wanted() beforehand.
void write_line(std::ofstream& out, std::size_t depth, const veh_panl_class& r, const panel_text_field& f)
{
  const char* k = f.keyword;
  // This kind and key_frame are handled before the common indent because they can write no line or
  // several; an indent already written would leave stray blanks.
  if (f.kind == panel_field_kind::name_bits) {
    enum_output_bit(out, k, f.names, r.*f.integer);
    return;
  }
  if (f.kind == panel_field_kind::key_frame) {
    // The clamp keeps the loop inside the key frame arrays when `kf_count` is negative or too
    // large.
    const int count = std::clamp(r.kf_count, 0, panl_key_frames);
    for (int i = 0; i < count; ++i) {
      indent(out, depth);
      // Every key frame but the last carries its power. With three frames, two lines have three
      // numbers and the last has two.
      if (i + 1 < count)
        ouf_printf(out, "%s %f %f %f\n", k, r.kf_input[i], r.kf_output[i], r.kf_power[i]);
      else
        ouf_printf(out, "%s %f %f\n", k, r.kf_input[i], r.kf_output[i]);
    }
    return;
  }
  indent(out, depth);
  switch (f.kind) {
    case panel_field_kind::real:
      ouf_printf(out, "%s %f\n", k, r.*f.real);
      break;
    case panel_field_kind::real_pair:
      ouf_printf(out, "%s %f %f\n", k, r.*f.real, r.*f.real2);
      break;
    case panel_field_kind::integer:
    case panel_field_kind::truncated:
      ouf_printf(out, "%s %d\n", k, r.*f.integer);
      break;
    case panel_field_kind::name:
      ouf_printf(out, "%s %s\n", k, name_at(f.names, r.*f.integer));
      break;
    case panel_field_kind::text:
      out << k << ' ';
      // -1 stands for "no index" when the entry has no index member, so write_reference adds no
      // brackets.
      write_reference(out, r.*f.text, f.integer != nullptr ? r.*f.integer : -1);
      break;
    case panel_field_kind::show:
      ouf_printf(out, "%s %f ", k, r.*f.real);
      // The index member is followed without a null test, so a `show` entry must always name one.
      write_reference(out, r.*f.text, r.*f.integer);
      break;
    case panel_field_kind::escaped: {
      // Going through c_str() ends the copy at the first zero byte, the same view is_default
      // takes. The copy is needed because str_escape changes its argument and the record is const.
      std::string s = (r.*f.string).c_str();
      str_escape(s);
      out << k << ' ' << s << '\n';
      break;
    }
    case panel_field_kind::flag:
      // The keyword alone means "set", so this may only be reached for a flag that is set;
      // `unless_default` sees to that.
      out << k << '\n';
      break;
    case panel_field_kind::corners: {
      float c[8];
      for (int i = 0; i < 8; ++i) c[i] = r.*panel_text_corners[i];
      ouf_printf(out, "%s %f %f  %f %f  %f %f  %f %f\n", k, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
      break;
    }
    // Both kinds have returned above; they are listed so that the switch names each kind.
    case panel_field_kind::name_bits:
    case panel_field_kind::key_frame:
      break;
  }
}

void write_lines(std::ofstream& out, std::size_t depth, const veh_panl_class& r, std::span<const line> lines)
{
  for (const line& l : lines) {
    const panel_text_field* f = panel_text_field_named(l.keyword);
    if (f != nullptr && wanted(r, *f, l.condition)) write_line(out, depth, r, *f);
  }
}

}  // namespace

// Formats into a small buffer first and repeats the work in a string of the exact size when the
// result is longer. The scope object lives until the return, so both passes run under it. A
// formatting error, a negative `n`, writes nothing.
void ouf_printf(std::ofstream& out, const char* format, ...)
{
  const c_locale_scope c_numbers;
  char small[10];
  std::va_list args;
  va_start(args, format);
  // The first vsnprintf uses up `args`, so the second pass needs its own copy, made before that
  // call and ended on every path.
  std::va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  // `n` leaves out the closing zero, so at most 9 characters fit in the 10 bytes. "POS 1.000000
  // 2.000000" with its line feed has 22 and takes the other branch, with a string of 23 of which
  // 22 are written.
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof small) {
    out.write(small, n);
  } else if (n > 0) {
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    out.write(text.data(), n);
  }
  va_end(again);
}

void enum_output_bit(std::ofstream& out, const char* keyword, std::span<const char* const> names, int bits)
{
  // Stopping at 31 keeps the shift clear of the sign bit. With the map layers, bits = 5 writes one
  // line for APT and one for VOR; bits beyond the names are ignored.
  for (std::size_t i = 0; i < names.size() && i < 31; ++i)
    if ((bits & (1 << i)) != 0) out << keyword << ' ' << names[i] << '\n';
}

// Walks the records in order and keeps the indices of the open groups in `groups`, outermost
// first; its size is the nesting depth. The nesting comes out whole only if a group stands before
// its members and they follow it without a break, because a closed group is not opened again.
void write_generic_instruments(std::ofstream& out, const std::vector<veh_panl_class>& panel)
{
  std::vector<int> groups;
  for (std::size_t i = 0; i < panel.size(); ++i) {
    const veh_panl_class& r = panel[i];
    // An empty slot has nothing to write; a type without a name would leave
    // its lines to the record before it when read back.
    if (r.ins_type < 0 || r.ins_type >= ins_enum_count) continue;
    // The link is the parent's index plus one, read as an unsigned 16-bit number. Link 0 gives -1
    // below, which matches no open group, so the record goes to the top level.
    const int link = static_cast<std::uint16_t>(r.parent);
    // A parent that is not an open group closes everything: the record is
    // written at the top level.
    while (!groups.empty() && groups.back() != link - 1) {
      // Popping before the indent puts END_GROUP at the same depth as its GROUP line.
      groups.pop_back();
      indent(out, groups.size());
      out << "END_GROUP\n";
    }
    indent(out, groups.size());
    // `i` counts from 0 and `link` from 1, so a direct member of record 4 shows parent=5. Skipped
    // records still count in `i`, which keeps the links meaningful.
    ouf_printf(out, "#Insts %d, parent=%d, ins_type=%d\n", static_cast<int>(i), link, r.ins_type);
    indent(out, groups.size());
    if (r.ins_type == inst_ins_group) {
      out << "GROUP " << text_of(r.name) << "\n";
      // Pushed before its lines are written, so groups.size() is already one level deeper; the
      // other branch adds the 1 itself.
      groups.push_back(static_cast<int>(i));
      write_lines(out, groups.size(), r, group_lines);
    } else {
      out << inst_enum_to_string(r.ins_type) << " " << text_of(r.name) << "\n";
      write_lines(out, groups.size() + 1, r, common_lines);
      write_lines(out, groups.size() + 1, r, lines_of_type(r.ins_type));
      out << "\n";
    }
  }
  // Groups still open after the last record are closed from the innermost outward, so each GROUP
  // gets its END_GROUP.
  while (!groups.empty()) {
    groups.pop_back();
    indent(out, groups.size());
    out << "END_GROUP\n";
  }
}
