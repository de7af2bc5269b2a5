// Equality of two panel records as the panel sees them: a record differs
// only in what its type uses. The first differing field is written to the
// log, so a check that two panels match says where they part.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "panel/ins_enum.h"
#include "panel/panel_records.h"
#include "shell/shell_globals.h"
#include "veh/veh_panl.h"

namespace {

using record = veh_panl_class;

// These overloads let the type of a field choose its comparison, so a field table needs to name
// just the member.
bool values_equal(float a, float b) { return __check_prop(a, b); }
bool values_equal(std::int32_t a, std::int32_t b) { return a == b; }
bool values_equal(unsigned char a, unsigned char b) { return a == b; }
bool values_equal(const std::string& a, const std::string& b) { return a == b; }
// Bounded by the field, so a text filled to its last byte cannot run on.
template <std::size_t N>
bool values_equal(const char (&a)[N], const char (&b)[N])
{
  // The comparison stops at the first zero byte, so leftovers behind the end of a shorter text do
  // not make two records differ.
  return std::strncmp(a, b, N) == 0;
}

// Taking the member as a template argument makes each instance a plain function, whose address
// fits the equal pointer of field_rule; a lambda with a capture would not.
template <auto member>
bool same(const record& a, const record& b)
{
  return values_equal(a.*member, b.*member);
}

struct field_rule {
  // The text that follows "Failed: " in the log, so keep it equal to the member's name when a
  // field is renamed.
  const char* name;
  bool (*equal)(const record&, const record&);
};

// Returns false in every case, so a caller can log and give its own result in one statement.
// Callers return at once, which keeps it to one log line per comparison.
bool failed(const std::string& field)
{
  xer_write("Failed: " + field + "\n");
  return false;
}

// Checks in list order and stops at the first difference, so the order of a table decides which
// field is reported when several differ. An empty list counts as equal.
bool all_same(const record& a, const record& b, std::initializer_list<field_rule> fields)
{
  for (const field_rule& f : fields)
    if (!f.equal(a, b)) return failed(f.name);
  return true;
}

// Step 4: the look and place of every instrument but a group.
constexpr std::initializer_list<field_rule> placement_fields = {
    {"bus_src", same<&record::bus_src>}, {"comment", same<&record::comment>}, {"tooltip", same<&record::tooltip>},
    {"dx_bl", same<&record::dx_bl>},     {"dy_bl", same<&record::dy_bl>},     {"dx_tl", same<&record::dx_tl>},
    {"dy_tl", same<&record::dy_tl>},     {"dx_br", same<&record::dx_br>},     {"dy_br", same<&record::dy_br>},
    {"dx_tr", same<&record::dx_tr>},     {"dy_tr", same<&record::dy_tr>},     {"ins_size", same<&record::ins_size>},
    {"ins_x", same<&record::ins_x>},     {"ins_y", same<&record::ins_y>},     {"ins_specs", same<&record::ins_specs>}};

// The three show conditions: the data reference, its index and its value;
// the index and the value count only where the first record has the
// condition.
struct condition_rule {
  const char* ref_name;
  // Points to the text member itself, so the same loops can read the reference from either record
  // and test whether it is empty.
  char (record::*ref)[panl_name_len];
  field_rule index;
  field_rule value;
};
// A further condition needs just a row here, since same_conditions walks the table and names no
// field itself.
constexpr condition_rule conditions[] = {
    {"dataref_lo", &record::dataref_lo, {"dref_lo_idx", same<&record::dref_lo_idx>}, {"check_lo", same<&record::check_lo>}},
    {"dataref_eq", &record::dataref_eq, {"dref_eq_idx", same<&record::dref_eq_idx>}, {"check_eq", same<&record::check_eq>}},
    {"dataref_hi", &record::dataref_hi, {"dref_hi_idx", same<&record::dref_hi_idx>}, {"check_hi", same<&record::check_hi>}}};

// Runs three passes, over all references, then all indices, then all values. If dref_eq_idx and
// check_lo both differ, the log therefore names dref_eq_idx, although the lo condition stands
// first in the table.
bool same_conditions(const record& a, const record& b)
{
  for (const condition_rule& c : conditions)
    if (!values_equal(a.*c.ref, b.*c.ref)) return failed(c.ref_name);
  // The references are known to be equal by now, so an empty one in a is empty in b too and
  // looking at a is enough. With dataref_lo empty in both, a check_lo of 5 against 7 does not
  // count as a difference.
  for (const condition_rule& c : conditions)
    if ((a.*c.ref)[0] != 0 && !c.index.equal(a, b)) return failed(c.index.name);
  for (const condition_rule& c : conditions)
    if ((a.*c.ref)[0] != 0 && !c.value.equal(a, b)) return failed(c.value.name);
  return true;
}

bool same_key_frames(const record& a, const record& b)
{
  if (a.kf_count != b.kf_count) return failed("kf_count");
  // The raw counts were compared above; the clamp keeps the loop inside the key frame arrays when
  // both records hold the same count outside their range. A negative count compares no frames.
  const int count = std::clamp(a.kf_count, 0, panl_key_frames);
  for (int k = 0; k < count; ++k) {
    // The log gets the text "kf_input[k]" as it stands, without the number of the frame.
    if (!__check_prop(a.kf_input[k], b.kf_input[k])) return failed("kf_input[k]");
    if (!__check_prop(a.kf_output[k], b.kf_output[k])) return failed("kf_output[k]");
    // The power of the last frame is left out: with three frames the inputs and outputs of 0, 1
    // and 2 are compared but the powers of 0 and 1 alone. A single frame has no power compared.
    if (k != count - 1 && !__check_prop(a.kf_power[k], b.kf_power[k])) return failed("kf_power[k]");
  }
  return true;
}

// The settings each user-defined type draws and clicks with.
bool same_type_fields(const record& a, const record& b)
{
  // Looks at the type of a alone, so the caller must have found the types equal first. A new
  // generic type without a case here lands in the default, and differences in its own settings
  // would go unnoticed.
  switch (a.ins_type) {
    case inst_gen_trigger:
      return all_same(a, b,
                      {{"click_rad", same<&record::click_rad>},
                       {"click_rad_dy", same<&record::click_rad_dy>},
                       {"custom_cursor", same<&record::custom_cursor>},
                       {"click_dx", same<&record::click_dx>},
                       {"click_dy", same<&record::click_dy>},
                       {"cmdstring", same<&record::cmdstring>}});
    case inst_gen_rotary:
      return all_same(a, b,
                      {{"digits", same<&record::digits>},
                       {"rotary_type", same<&record::rotary_type>},
                       {"click_rad", same<&record::click_rad>},
                       {"click_rad_dy", same<&record::click_rad_dy>},
                       {"offset", same<&record::offset>},
                       {"rhe_step1", same<&record::rhe_step1>},
                       {"rhe_step2", same<&record::rhe_step2>},
                       {"custom_cursor", same<&record::custom_cursor>},
                       {"click_dx", same<&record::click_dx>},
                       {"click_dy", same<&record::click_dy>}});
    case inst_gen_rheostat:
    // Both rheostat types share one list, so a setting added for one is compared for the other as
    // well.
    case inst_gen_rheostat_oneway:
      return all_same(a, b,
                      {{"click_rad", same<&record::click_rad>},
                       {"click_rad_dy", same<&record::click_rad_dy>},
                       {"rhe_step1", same<&record::rhe_step1>},
                       {"rhe_step2", same<&record::rhe_step2>},
                       {"offset", same<&record::offset>},
                       {"custom_cursor", same<&record::custom_cursor>},
                       {"click_dx", same<&record::click_dx>},
                       {"click_dy", same<&record::click_dy>},
                       {"wrap_rheo", same<&record::wrap_rheo>}});
    case inst_gen_radiofreq:
      return all_same(a, b,
                      {{"click_rad", same<&record::click_rad>},
                       {"digits", same<&record::digits>},
                       {"radio_type", same<&record::radio_type>},
                       {"click_dx", same<&record::click_dx>},
                       {"click_dy", same<&record::click_dy>}});
    case inst_gen_handle:
      return all_same(a, b, {{"click_rad", same<&record::click_rad>}, {"has_detents", same<&record::has_detents>}});
    case inst_gen_LED:
      return all_same(a, b,
                      {{"digits", same<&record::digits>},
                       {"decimals", same<&record::decimals>},
                       {"led_rows", same<&record::led_rows>},
                       {"period_width", same<&record::period_width>}});
    case inst_gen_rolling:
      return all_same(a, b, {{"digits", same<&record::digits>}});
    case inst_gen_needle:
      return all_same(a, b,
                      {{"click_rad", same<&record::click_rad>},
                       {"is_draggable", same<&record::is_draggable>},
                       {"offset", same<&record::offset>},
                       {"deflect_src", same<&record::deflect_src>},
                       {"deflect_offset", same<&record::deflect_offset>},
                       {"needle_offset_x", same<&record::needle_offset_x>},
                       {"needle_offset_y", same<&record::needle_offset_y>}});
    case inst_gen_pie:
      return all_same(a, b,
                      {{"lo_red_val", same<&record::lo_red_val>},
                       {"lo_yel_val", same<&record::lo_yel_val>},
                       {"hi_red_val", same<&record::hi_red_val>},
                       {"hi_yel_val", same<&record::hi_yel_val>},
                       {"click_rad", same<&record::click_rad>},
                       {"offset", same<&record::offset>}});
    case inst_gen_pointer:
      return all_same(a, b,
                      {{"is_vertical", same<&record::is_vertical>},
                       {"is_draggable", same<&record::is_draggable>},
                       {"offset", same<&record::offset>},
                       {"click_rad", same<&record::click_rad>}});
    case inst_gen_text:
      return all_same(a, b, {{"digits", same<&record::digits>}, {"offset", same<&record::offset>}});
    case inst_gen_map_nav:
    case inst_gen_map_tcas:
      return all_same(a, b,
                      {{"offset", same<&record::offset>},
                       {"map_layer", same<&record::map_layer>},
                       {"map_orientation", same<&record::map_orientation>}});
    default:  // gen_tape, gen_annun and gen_map_vnav have no settings of their own
      return true;
  }
}

}  // namespace

// Goes from what every used record has to what its type alone uses, and leaves at the first
// difference. An unequal result writes to the log, so using this operator to search through a list
// adds a line for each record that does not match.
bool veh_panl_class::operator==(const veh_panl_class& other) const
{
  const record& a = *this;
  const record& b = other;
  // Has to come first, because the branches below choose their fields by the type of a and apply
  // them to both records.
  if (a.ins_type != b.ins_type) return failed("ins_type");
  // Two records of type -1 are equal whatever their other fields still hold.
  if (a.ins_type == -1) return true;
  if (!all_same(a, b, {{"name", same<&record::name>}, {"lighting_mode", same<&record::lighting_mode>}})) return false;
  const bool group = a.ins_type == inst_ins_group;
  // A group skips the placement fields, so two groups that differ in ins_x or tooltip still
  // compare equal.
  if (!group && !all_same(a, b, placement_fields)) return false;
  if (!all_same(a, b, {{"edit_flags", same<&record::edit_flags>}})) return false;
  const bool generic = inst_is_generic(a.ins_type);
  // Groups are included here although they are not generic, so a changed show condition makes two
  // groups differ; other standard instruments skip this check.
  if ((generic || group) && !same_conditions(a, b)) return false;
  // A standard instrument's image, key frames and settings come from its
  // type, so they do not make two of them differ.
  if (!generic) return true;
  if (!same_key_frames(a, b) || !same_type_fields(a, b)) return false;
  // For a trigger a different dataref_use is ignored; its cmdstring was compared with its type's
  // fields instead.
  if (a.ins_type != inst_gen_trigger && !all_same(a, b, {{"dataref_use", same<&record::dataref_use>}})) return false;
  return all_same(a, b, {{"pngfile", same<&record::pngfile>}, {"clip", same<&record::clip>}});
}
