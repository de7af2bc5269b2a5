// Reading the panel text. Aircraft files come from anywhere, so every value
// is checked before it is stored: a malformed or out-of-range value skips
// its whole line with a "Log.txt" report, and no text outgrows its field.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "panel/generic_instruments.h"
#include "panel/generic_instruments_text.h"
#include "panel/ins_enum.h"
#include "shell/shell_globals.h"
#include "utl/translate_sub.h"
#include "utl/txt_scan.h"
#include "utl/xmap.h"

namespace {

const std::unordered_map<std::string_view, int>& type_numbers()
{
  static const std::unordered_map<std::string_view, int> table = [] {
    std::unordered_map<std::string_view, int> t;
    for (int i = 0; i < ins_enum_count; ++i) t.emplace(ins_enum[static_cast<std::size_t>(i)], i);
    return t;
  }();
  return table;
}

void skip_blanks(xmap_class& f)
{
  while (f.cur < f.end && txt_is_blank(*f.cur)) ++f.cur;
}

void skip_line_and_blank_lines(xmap_class& f)
{
  while (f.cur < f.end && !txt_is_eoln(*f.cur)) ++f.cur;
  while (f.cur < f.end && txt_is_word_end(*f.cur)) ++f.cur;
}

// The rest of the line, cut to what the field holds with its end zero; the
// field's unused bytes are zero.
template <std::size_t N>
void read_line_text(xmap_class& f, char (&field)[N])
{
  skip_blanks(f);
  std::size_t n = 0;
  while (f.cur < f.end && !txt_is_eoln(*f.cur) && n + 1 < N) field[n++] = *f.cur++;
  std::memset(field + n, 0, N - n);
}

std::string_view next_word(const xmap_class& f)
{
  const char* p = f.cur;
  while (p < f.end && !txt_is_word_end(*p)) ++p;
  return {f.cur, static_cast<std::size_t>(p - f.cur)};
}

// A real: an optional sign, digits and at most one decimal point. A line
// that ends first gives 0. False for any other word or a value no float
// holds.
bool read_real(xmap_class& f, float& out)
{
  skip_blanks(f);
  const std::string_view w = next_word(f);
  if (w.empty()) {
    out = 0.0f;
    return true;
  }
  std::size_t i = w[0] == '-' || w[0] == '+' ? 1 : 0;
  int digits = 0;
  int points = 0;
  for (; i < w.size(); ++i) {
    if (w[i] == '.')
      ++points;
    else if (w[i] >= '0' && w[i] <= '9')
      ++digits;
    else
      return false;
  }
  if (digits == 0 || points > 1) return false;
  const double v = f.TXT_dob_scan();
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
  out = static_cast<float>(v);
  return true;
}

// An integer: an optional "-", an optional "+", then digits. A line that
// ends first gives 0.
bool read_integer(xmap_class& f, std::int32_t& out)
{
  skip_blanks(f);
  const std::string_view w = next_word(f);
  f.cur += w.size();
  std::size_t i = 0;
  const bool negative = i < w.size() && w[i] == '-';
  if (negative) ++i;
  if (i < w.size() && w[i] == '+') ++i;
  if (w.empty()) {
    out = 0;
    return true;
  }
  if (i == w.size()) return false;
  std::int64_t v = 0;
  for (; i < w.size(); ++i) {
    if (w[i] < '0' || w[i] > '9') return false;
    v = v * 10 + (w[i] - '0');
    if (v > std::int64_t{INT32_MAX} + 1) return false;
  }
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

bool read_truncated(xmap_class& f, std::int32_t& out)
{
  float v = 0.0f;
  if (!read_real(f, v)) return false;
  const float t = std::trunc(v);
  if (t < -2147483648.0f || t >= 2147483648.0f) return false;
  out = static_cast<std::int32_t>(t);
  return true;
}

void log_error(xmap_class& f, const char* what)
{
  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << "There is an error in the panel text file - " << what << "\n";
  }
  f.TXT_xer_line();
}

class reader {
 public:
  reader(xmap_class& f, std::vector<veh_panl_class>& panel) : f_(f), panel_(panel) {}

  // Opens a record of the type; false when the text holds too many, so the
  // lines up to the next record line have nothing to set.
  bool open(int type)
  {
    if (static_cast<int>(panel_.size()) >= panel_text_max_records) {
      if (!reported_) log_error(f_, "too many instruments; the rest are left out.");
      reported_ = true;
      current_ = -1;
      return false;
    }
    veh_panl_class& r = panel_.emplace_back();
    r.ins_type = type;
    r.parent = static_cast<std::int16_t>(groups_.back() + 1);
    read_line_text(f_, r.name);
    current_ = static_cast<int>(panel_.size()) - 1;
    return true;
  }

  void open_group()
  {
    // A group left out still opens a level, so its "END_GROUP" closes it
    // and not the group around it; nothing more is kept after it anyway.
    groups_.push_back(open(inst_ins_group) ? current_ : -1);
  }

  void close_group()
  {
    if (groups_.size() > 1)
      groups_.pop_back();
    else
      log_error(f_, "an END_GROUP with no open group.");
  }

  // The scanner stands on the keyword's first argument.
  void attribute(const panel_text_field& field)
  {
    if (current_ < 0) {
      if (panel_.empty()) log_error(f_, "a line before the first instrument.");
      return;
    }
    if (!set(panel_[static_cast<std::size_t>(current_)], field)) log_error(f_, "an invalid value.");
  }

 private:
  // Reads the line's values and stores them only when all are good.
  bool set(veh_panl_class& r, const panel_text_field& field)
  {
    switch (field.kind) {
      case panel_field_kind::real: {
        float v = 0.0f;
        if (!read_real(f_, v)) return false;
        r.*field.real = v;
        return true;
      }
      case panel_field_kind::real_pair: {
        float x = 0.0f;
        float y = 0.0f;
        if (!read_real(f_, x) || !read_real(f_, y)) return false;
        r.*field.real = x;
        r.*field.real2 = y;
        return true;
      }
      case panel_field_kind::integer: {
        std::int32_t v = 0;
        if (!read_integer(f_, v) || v < field.lo || v > field.hi) return false;
        r.*field.integer = v;
        return true;
      }
      case panel_field_kind::truncated: {
        std::int32_t v = 0;
        if (!read_truncated(f_, v)) return false;
        r.*field.integer = v;
        return true;
      }
      case panel_field_kind::name:
        r.*field.integer = enum_convert(field.names, f_);
        return true;
      case panel_field_kind::name_bits:
        r.*field.integer |= enum_convert_bit(field.names, f_);
        return true;
      case panel_field_kind::text:
        read_line_text(f_, r.*field.text);
        if (field.integer != nullptr) r.*field.integer = -1;
        return true;
      case panel_field_kind::show: {
        float v = 0.0f;
        if (!read_real(f_, v)) return false;
        r.*field.real = v;
        read_line_text(f_, r.*field.text);
        r.*field.integer = -1;
        return true;
      }
      case panel_field_kind::escaped: {
        skip_blanks(f_);
        const char* first = f_.cur;
        while (f_.cur < f_.end && !txt_is_eoln(*f_.cur)) ++f_.cur;
        std::string& s = r.*field.string;
        s.assign(first, f_.cur);
        str_unescape(s);
        return true;
      }
      case panel_field_kind::flag:
        if (field.flags != nullptr)
          r.*field.flags = static_cast<unsigned char>(r.*field.flags | field.bit);
        else
          r.*field.integer = 1;
        return true;
      case panel_field_kind::corners: {
        float v[8] = {};
        for (float& c : v)
          if (!read_real(f_, c)) return false;
        for (int i = 0; i < 8; ++i) r.*panel_text_corners[i] = v[i];
        return true;
      }
      case panel_field_kind::key_frame: {
        float v[3] = {};
        for (float& c : v)
          if (!read_real(f_, c)) return false;
        if (r.kf_count < 0 || r.kf_count >= panl_key_frames) {
          log_error(f_, "more key frames than an instrument holds.");
          return true;
        }
        r.kf_input[r.kf_count] = v[0];
        r.kf_output[r.kf_count] = v[1];
        r.kf_power[r.kf_count] = v[2];
        ++r.kf_count;
        return true;
      }
    }
    return false;
  }

  xmap_class& f_;
  std::vector<veh_panl_class>& panel_;
  std::vector<int> groups_{-1};
  int current_ = -1;  // the record attribute lines set; -1 none
  bool reported_ = false;
};

// The keyword at the scanner when it is a whole word: followed by a blank,
// or for a flag also by the line end. The scanner then stands after it.
const panel_text_field* attribute_keyword(xmap_class& f)
{
  const std::string_view w = next_word(f);
  const panel_text_field* field = panel_text_field_named(w);
  if (field == nullptr) return nullptr;
  const char* after = f.cur + w.size();
  const bool blank = after < f.end && txt_is_blank(*after);
  if (!blank && field->kind != panel_field_kind::flag) return nullptr;
  f.cur = after;
  return field;
}

}  // namespace

void read_generic_instruments(xmap_class& file, const char* end_keyword, std::vector<veh_panl_class>& panel)
{
  panel.clear();
  reader r(file, panel);
  while (!file.at_end()) {
    if (end_keyword != nullptr && file.TXT_str_scan_match(end_keyword, 1)) {
      skip_line_and_blank_lines(file);
      return;
    }
    if (file.TXT_str_scan_match("END_GROUP", 1)) {
      r.close_group();
    } else if (file.TXT_str_scan_match("GROUP")) {
      r.open_group();
    } else if (const panel_text_field* field = attribute_keyword(file)) {
      r.attribute(*field);
    } else {
      const std::string_view w = next_word(file);
      const char* after = file.cur + w.size();
      if (after < file.end && txt_is_blank(*after)) {
        const auto found = type_numbers().find(w);
        if (found != type_numbers().end()) {
          file.cur = after;
          r.open(found->second);
        }
      }
    }
    skip_line_and_blank_lines(file);
  }
}
