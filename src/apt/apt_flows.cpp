/*
 * Reads an airport's traffic flow rules from its own stretch of the airport file. A flow row opens
 * a new entry and the rule rows after it fill that entry until the next flow row, so row order
 * matters. Runway names are resolved through IO_apt_make_runway_spec2, so the airport's runways
 * have to be in the table first. Whatever a rule row leaves unread is dropped before the next row
 * number is scanned.
 */
#include "apt/apt_flows.h"

#include "apt/apt_designators.h"
#include "utl/xmap.h"

namespace {

struct flag_word {
  const char* word;
  std::int32_t bits;
};

constexpr flag_word runway_rule_flag_op_strings[] = {{"departures", rule_departures}, {"arrivals", rule_arrivals}};
constexpr flag_word runway_rule_flag_type_strings[] = {{"heavy", rule_heavy},
                                                       {"jets", rule_jets},
                                                       {"turboprops", rule_turboprops},
                                                       {"props", rule_props},
                                                       {"helos", rule_helos}};

// "all", or words of table joined by "|"; an unknown word gives every bit.
template <std::size_t N>
std::int32_t flag_list(xmap_class& file, const flag_word (&table)[N], std::int32_t all)
{
  std::string text;
  file.TXT_str_scan_space(&text);
  if (text == "all") return all;
  std::int32_t bits = 0;
  std::size_t from = 0;
  // A start equal to the size still makes a pass, so empty text or a trailing bar yields an empty
  // word, which neither table holds. In "heavy|jets" the words start at 0 and 6, and from ends at
  // 11.
  while (from <= text.size()) {
    const std::size_t bar = std::min(text.find('|', from), text.size());
    const std::string word = text.substr(from, bar - from);
    bool found = false;
    for (const flag_word& f : table)
      if (word == f.word) bits |= f.bits, found = true;
    if (!found) return -1;
    from = bar + 1;
  }
  return bits;
}

constexpr int row_flow = 1000;
constexpr int row_wind = 1001;
constexpr int row_ceiling = 1002;
constexpr int row_visibility = 1003;
constexpr int row_time = 1004;
constexpr int row_runway_use = 1100;
constexpr int row_pattern = 1101;
// A range packs its two ends into one integer: 90180 splits into 90 and 180.
constexpr int range_scale = 1000;

}  // namespace

bool IO_apt_more_atc(int apt, std::vector<vec_apt_more_atc>& flows)
{
  flows.clear();
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return false;
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(apt)];
  if (a.file_end <= a.file_start) return false;
  xmap_class file(a.file_path, a.file_start, a.file_end - a.file_start);
  if (file.begin == nullptr) return false;
  while (!file.at_end()) {
    const int row = file.TXT_int_scan();
    if (row == row_flow) {
      flows.emplace_back();
      // The name takes the rest of the line, so the continue below skips the scan to the line end
      // at the bottom of the loop, which would swallow the next row.
      file.TXT_str_scan_eoln(&flows.back().name);
      continue;
    }
    // Rules before the first flow have nothing to belong to; the table
    // reader reported them when the file loaded.
    if (row >= row_wind && row <= row_pattern && !flows.empty()) {
      vec_apt_more_atc& flow = flows.back();
      switch (row) {
        case row_wind: {
          vec_apt_more_atc_wind w;
          file.TXT_str_scan_space(&w.station);
          w.heading_from = file.TXT_int_scan();
          w.heading_to = file.TXT_int_scan();
          w.max_speed_kts = file.TXT_int_scan();
          flow.wind_rules.push_back(std::move(w));
          break;
        }
        // A second ceiling or visibility row replaces the first, whereas wind and time rows add
        // up.
        case row_ceiling:
          file.TXT_str_scan_space(&flow.ceiling_station);
          flow.ceiling_feet = file.TXT_int_scan();
          break;
        case row_visibility:
          file.TXT_str_scan_space(&flow.visibility_station);
          flow.visibility_sm = file.TXT_int_scan();
          break;
        case row_time: {
          vec_apt_more_atc_time t;
          t.start_zulu = file.TXT_int_scan();
          t.end_zulu = file.TXT_int_scan();
          flow.time_rules.push_back(t);
          break;
        }
        case row_runway_use: {
          std::string id;
          file.TXT_str_scan_space(&id);
          vec_runway_use_rule rule;
          rule.frequency = file.TXT_int_scan();
          const std::int32_t ops = flag_list(file, runway_rule_flag_op_strings, rule_departures | rule_arrivals);
          const std::int32_t types = flag_list(file, runway_rule_flag_type_strings,
                                               rule_heavy | rule_jets | rule_turboprops | rule_props | rule_helos);
          // An unknown word in either list sets every bit of the whole rule, not just the bits of
          // its own list.
          rule.flags = ops == -1 || types == -1 ? -1 : ops | types;
          const int range_a = file.TXT_int_scan();
          const int range_b = file.TXT_int_scan();
          rule.range_a_lo = range_a / range_scale;
          rule.range_a_hi = range_a % range_scale;
          rule.range_b_lo = range_b / range_scale;
          rule.range_b_hi = range_b % range_scale;
          rwy_end_ref end;
          // The fields are read before this test because the scan follows the order of the row. A
          // rule for a runway end the airport does not have is dropped.
          if (IO_apt_make_runway_spec2(apt, id, end)) {
            rule.runway = end.rwy;
            rule.end = end.end;
            flow.runway_rules.push_back(rule);
          }
          break;
        }
        case row_pattern: {
          std::string id;
          file.TXT_str_scan_space(&id);
          rwy_end_ref end;
          // When the end is not found, the side stays unread and the flow keeps the pattern it
          // had.
          if (IO_apt_make_runway_spec2(apt, id, end)) {
            flow.pattern_runway = end.rwy;
            flow.pattern_end = end.end;
            std::string side;
            file.TXT_str_scan_space(&side);
            flow.pattern_right = side == "right";
          }
          break;
        }
        default: break;
      }
    }
    // This also steps over rows of other kinds and rules before the first flow; without it their
    // remaining fields would be read as row numbers.
    file.TXT_str_scan_eoln(nullptr);
  }
  return !flows.empty();
}
