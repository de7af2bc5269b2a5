#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "panel/generic_instruments.h"
#include "panel/ins_enum.h"
#include "shell/shell_globals.h"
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

void skip_line_and_blank_lines(xmap_class& f)
{
  while (f.cur < f.end && !txt_is_eoln(*f.cur)) ++f.cur;
  while (f.cur < f.end && txt_is_word_end(*f.cur)) ++f.cur;
}

// The label: the rest of the line, at most the field's size less its end zero.
void read_label(xmap_class& f, char (&name)[panl_label_len])
{
  while (f.cur < f.end && txt_is_blank(*f.cur)) ++f.cur;
  std::size_t n = 0;
  while (f.cur < f.end && !txt_is_eoln(*f.cur) && n + 1 < sizeof name) name[n++] = *f.cur++;
  std::memset(name + n, 0, sizeof name - n);
}

class reader {
 public:
  reader(xmap_class& f, std::vector<veh_panl_class>& panel) : f_(f), panel_(panel) {}

  // The record opened by a record line, or null when the text holds too many.
  veh_panl_class* open(int type)
  {
    if (static_cast<int>(panel_.size()) >= panel_text_max_records) {
      if (!reported_) f_.TXT_xer_line();
      if (!reported_) xer_write("Panel text holds too many instruments; the rest are left out.\n");
      reported_ = true;
      return nullptr;
    }
    veh_panl_class& r = panel_.emplace_back();
    r.ins_type = type;
    r.parent = static_cast<std::int16_t>(groups_.back() + 1);
    read_label(f_, r.name);
    return &r;
  }

  void open_group()
  {
    if (open(inst_ins_group) != nullptr) groups_.push_back(static_cast<int>(panel_.size()) - 1);
  }

  void close_group()
  {
    if (groups_.size() > 1) groups_.pop_back();
  }

 private:
  xmap_class& f_;
  std::vector<veh_panl_class>& panel_;
  std::vector<int> groups_{-1};
  bool reported_ = false;
};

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
    } else {
      const char* word = file.cur;
      const char* p = word;
      while (p < file.end && !txt_is_word_end(*p)) ++p;
      if (p < file.end && txt_is_blank(*p)) {
        const auto found = type_numbers().find(std::string_view(word, static_cast<std::size_t>(p - word)));
        if (found != type_numbers().end()) {
          file.cur = p;
          r.open(found->second);
        }
      }
    }
    skip_line_and_blank_lines(file);
  }
}
