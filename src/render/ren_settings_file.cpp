// The reader of "Resources/settings.txt". The file belongs to the install,
// so any fault in it ends the program: the settings would otherwise draw
// with values nobody chose.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <map>
#include <string>

#include "render/ren_settings.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "utl/txt_scan.h"
#include "utl/xmap.h"

namespace {

constexpr int text_header = 10001;
constexpr int settings_versions[] = {1000, 0};
const char* const settings_type_word = "SETTINGS";
const char* const settings_path = "Resources/settings.txt";
const char* const dref_prefix = "sim/private/controls/";

// Word tables; a word's position is the number stored.
const char* const cat_enums[] = {"DRAW", "EFFECTS", "EXPERT", nullptr};
const char* const menu_enums[] = {"CHECK", "POPUP", "SLIDER", nullptr};

// Every record made, also those of a line that failed: the tables point
// into them for the life of the process.
std::vector<std::unique_ptr<REN_setting_t>> records;

struct settings_reader {
  xmap_class& scanner;
  REN_setting_t* current = nullptr;
  std::map<std::string, REN_setting_t*> by_key;
};

[[noreturn]] void fail(settings_reader& r, const std::string& message, bool print = true)
{
  if (print) std::printf("\"%s\"\n", message.c_str());
  r.scanner.TXT_xer_line();
  MACIBM_alert(0, "your settings config file is corrupted; please re-install Zarvex to fix this.", "", message,
               settings_path, t_exit);
  std::abort();  // a fatal alert does not return
}

// The position of the next word in a null-ended table, -1 when none.
int scan_enum(xmap_class& s, const char* const* words)
{
  for (int i = 0; words[i]; ++i)
    if (s.TXT_str_scan_match(words[i])) return i;
  s.TXT_str_scan_space();
  return -1;
}

void skip_blanks(xmap_class& s)
{
  while (s.cur < s.end && txt_is_blank(*s.cur)) ++s.cur;
}

std::string scan_word(xmap_class& s)
{
  std::string word;
  s.TXT_str_scan_space(&word);
  return word;
}

// The rest of the line, trailing blanks kept; the cursor stays on the line.
std::string scan_text(xmap_class& s)
{
  std::string text;
  skip_blanks(s);
  const char* p = s.cur;
  while (p < s.end && !txt_is_eoln(*p)) ++p;
  text.assign(s.cur, p);
  s.cur = p;
  return text;
}

REN_setting_t& need_current(settings_reader& r, const char* message)
{
  if (!r.current) fail(r, message);
  return *r.current;
}

REN_setting_t& known_setting(settings_reader& r, const std::string& key, const char* message)
{
  const auto found = r.by_key.find(key);
  if (found == r.by_key.end()) fail(r, message);
  return *found->second;
}

// A key and a value of an effect line, with the value's checks.
REN_setting_t& effect_setting(settings_reader& r, int& value)
{
  const std::string key = scan_word(r.scanner);
  REN_setting_t& s = known_setting(r, key, "Unknown setting.");
  value = r.scanner.TXT_int_scan();
  if (value < 0) fail(r, "Setting value is negative.");
  if (value > s.max) fail(r, "Setting value larger than legal max.");
  return s;
}

// True while the line has another word.
bool more_on_line(xmap_class& s)
{
  skip_blanks(s);
  return s.cur < s.end && !txt_is_eoln(*s.cur);
}

// The dataref and number pairs that end an effect line.
template <int N>
void read_effect_pairs(settings_reader& r, std::vector<setting_effect_t<N>>& rows,
                       const setting_effect_t<N>& prototype)
{
  while (more_on_line(r.scanner)) {
    const std::string name = dref_prefix + scan_word(r.scanner);
    data_ref dref(name.c_str());
    if (!dref.handle) fail(r, "Unkown dataref.");
    const float number = r.scanner.TXT_flt_scan();
    // An array named without an element has nothing to write.
    if ((dref.types & (zvpm_type_float_array | zvpm_type_int_array)) &&
        !(dref.types & (zvpm_type_int | zvpm_type_float | zvpm_type_double)) && dref.index < 0) {
      xer_write("Rendering settings: " + name + " is an array and names no element; the row is skipped.\n");
      continue;
    }
    setting_effect_t<N> row = prototype;
    row.dref = dref;
    row.dref_value = number;
    rows.push_back(row);
  }
}

void read_setting(settings_reader& r)
{
  xmap_class& s = r.scanner;
  REN_setting_t* rec = records.emplace_back(std::make_unique<REN_setting_t>()).get();
  rec->category = scan_enum(s, cat_enums);
  if (rec->category < 0) fail(r, "Illegal setting category.");
  rec->type = scan_enum(s, menu_enums);
  if (rec->type < 0) fail(r, "Illegal setting type.");
  rec->pref = scan_word(s);
  if (r.by_key.count(rec->pref)) fail(r, "Duplicate pref.");
  r.by_key[rec->pref] = rec;
  int index = -1;
  for (int i = 0; i < ren_setting_count; ++i)
    if (rec->pref == g_setting_names[i]) index = i;
  if (index < 0) {
    std::printf("\"Unknown pref name: \"\n");
    fail(r, "Unknown pref name: " + rec->pref, false);
  }
  g_settings[index] = rec;
  rec->max = s.TXT_int_scan();
  if (rec->max < 1) fail(r, "Max value must be at least 1.");
  rec->reload_req = -1;
  rec->value = 0;
  rec->first_dx10 = rec->max + 1;
  rec->def = 0;
  g_setting_ids[rec->category].push_back(index);
  r.current = rec;
}

void read_name(settings_reader& r) { need_current(r, "Setting not yet defined before name.").name = scan_text(r.scanner); }
void read_desc(settings_reader& r) { need_current(r, "Setting not yet defined before desc.").desc = scan_text(r.scanner); }
void read_menu(settings_reader& r) { need_current(r, "Setting not yet defined before menu.").menu = scan_text(r.scanner); }
void read_default(settings_reader& r) { need_current(r, "Setting not yet defined before def.").def = r.scanner.TXT_int_scan(); }

void read_dx10(settings_reader& r)
{
  REN_setting_t& s = need_current(r, "Setting not yet defined before dx10 req.");
  s.first_dx10 = r.scanner.TXT_int_scan();
  if (s.first_dx10 > s.max) fail(r, "First dx10 setting is higher than max.");
}

void read_reload(settings_reader& r)
{
  REN_setting_t& s = need_current(r, "Setting not yet defined before reload req.");
  s.reload_req = r.scanner.TXT_int_scan();
  if (s.reload_req > s.max) fail(r, "Require reload larger than max.");
}

void read_requirement(settings_reader& r)
{
  REN_setting_t& s = need_current(r, "Setting not yet defined before dependent req.");
  const std::string key = scan_word(r.scanner);
  REN_setting_t& dep = known_setting(r, key, "Unknown setting for requirement.");
  const int lo = r.scanner.TXT_int_scan();
  const int hi = r.scanner.TXT_int_scan();
  if (hi < lo) fail(r, "Illegal reversed range");
  if (lo < 0) fail(r, "Illegal negative min");
  if (hi > dep.max) fail(r, "Illegal large max");
  // Only settings above can be named, so the one cycle possible is a
  // setting requiring itself, which no value could ever satisfy for good.
  if (&dep == &s) {
    xer_write("Rendering settings: " + s.pref + " cannot require itself; the requirement is ignored.\n");
    r.scanner.TXT_xer_line();
    return;
  }
  s.dep_settings.push_back(&dep);
  s.dep_min.push_back(lo);
  s.dep_max.push_back(hi);
}

void read_effect_1(settings_reader& r)
{
  setting_effect_t<1> row{};
  row.setting[0] = &effect_setting(r, row.value[0]);
  read_effect_pairs(r, g_effects_1, row);
}

void read_effect_2(settings_reader& r)
{
  setting_effect_t<2> row{};
  row.setting[0] = &effect_setting(r, row.value[0]);
  row.setting[1] = &effect_setting(r, row.value[1]);
  read_effect_pairs(r, g_effects_2, row);
}

void read_timedemo(settings_reader& r)
{
  const int n = r.scanner.TXT_int_scan();
  g_timedemos.emplace_back();
  if (n != static_cast<int>(g_timedemos.size())) fail(r, "Time demos must go in ascending order.");
}

void read_demo_setting(settings_reader& r)
{
  const std::string key = scan_word(r.scanner);
  REN_setting_t& s = known_setting(r, key, "Unknown setting.");
  const int value = r.scanner.TXT_int_scan();
  if (g_timedemos.empty()) fail(r, "DEMO_SETTING before TIMEDEMO");
  if (value < 0) fail(r, "negative setting for time demo is illegal.");
  if (value > s.max) fail(r, "time demo default exceeds max.");
  g_timedemos.back()[&s] = value;
}

struct keyword_line {
  const char* word;
  int line_end_ok;  // the keyword also counts alone on its line
  void (*read)(settings_reader&);
};

// Tested in this order; a keyword counts only when a blank follows it.
const keyword_line keyword_lines[] = {
    {"SETTING", 0, read_setting},
    {"SETTING_NAME", 0, read_name},
    {"SETTING_DESC", 0, read_desc},
    {"SETTING_MENU", 0, read_menu},
    {"SETTING_DEFAULT", 0, read_default},
    {"REQUIRE_DX10", 0, read_dx10},
    {"REQUIRE_RELOAD", 1, read_reload},
    {"REQUIRE_SETTING", 0, read_requirement},
    {"SETTING_1", 0, read_effect_1},
    {"SETTING_2", 0, read_effect_2},
    {"TIMEDEMO", 0, read_timedemo},
    {"DEMO_SETTING", 0, read_demo_setting},
};

// Past the rest of the line and every blank and line end after it.
void skip_line(xmap_class& s)
{
  while (s.cur < s.end && !txt_is_eoln(*s.cur)) ++s.cur;
  while (s.cur < s.end && txt_is_word_end(*s.cur)) ++s.cur;
}

}  // namespace

void REN_init_settings()
{
  for (REN_setting_t*& s : g_settings) s = nullptr;
  for (std::vector<int>& ids : g_setting_ids) ids.clear();
  g_effects_1.clear();
  g_effects_2.clear();
  g_timedemos.clear();

  xmap_class scanner(settings_path);
  settings_reader r{scanner, nullptr, {}};
  if (scanner.check_file(text_header, settings_versions, settings_type_word) == 0)
    fail(r, "The file header is corrupted.");

  while (!scanner.at_end()) {
    for (const keyword_line& k : keyword_lines) {
      if (scanner.TXT_str_scan_match(k.word, k.line_end_ok)) {
        k.read(r);
        break;
      }
    }
    skip_line(scanner);
  }

  for (int i = 0; i < ren_setting_count; ++i) {
    if (!g_settings[i]) {
      MACIBM_alert(0, "A setting is not defined in settings.txt.", g_setting_names[i],
                   "Put this setting back or restore settings.txt usign the installer to run Zarvex.", "", t_exit);
      std::abort();  // a fatal alert does not return
    }
    if (g_settings[i]->name.empty()) fail(r, "Missing name on category.");
  }
  scanner.close();
}
