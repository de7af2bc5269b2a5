/*
 * Parses the two plugin listings into sorted maps and answers the editor's name queries from them.
 * An init call reads a whole file into a string and hands it to the matching reader, which walks
 * it with a cursor, field by field. Completion and folder queries lean on the sorted order: names
 * sharing a prefix stand next to each other, so a search starts at lower_bound and stops at the
 * first name that no longer fits. Until the init calls have run, queries meet empty tables.
 */
#include "hwr_name_tables.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "hwr_edit_fields.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "ui/btn_textlist.h"

std::map<std::string, dataref_info> g_dataref_names;
std::map<std::string, std::string> g_command_names;
// Filled by png_refresh_recursive; the readers here leave it alone.
std::set<std::string> g_png_names;

namespace {

constexpr int dataref_listing_version = 2;
constexpr int dref_text_max = 9999;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// A cursor over a listing's text; a zero byte ends it like the end.
struct cursor {
  // A reference, so the text must outlive the cursor.
  const std::string& s;
  std::size_t at = 0;
  bool done() const { return at >= s.size() || s[at] == '\0'; }
  char peek() const { return done() ? '\0' : s[at]; }
  void skip_blanks()
  {
    while (!done() && is_blank(s[at])) ++at;
  }
  void skip_space_and_lines()
  {
    while (!done() && (is_blank(s[at]) || is_line_end(s[at]))) ++at;
  }
  // A run of characters other than blanks and line ends.
  std::string field()
  {
    skip_blanks();
    const std::size_t from = at;
    while (!done() && !is_blank(s[at]) && !is_line_end(s[at])) ++at;
    // The line end is not consumed, so a line with too few fields gives empty strings for the rest
    // instead of taking words from the next line.
    return s.substr(from, at - from);
  }
  // The rest of the line after the blanks.
  std::string rest_of_line()
  {
    skip_blanks();
    const std::size_t from = at;
    while (!done() && !is_line_end(s[at])) ++at;
    // Trailing blanks stay in the result, but the "\r" of a "\r\n" ending does not, since it
    // counts as a line end.
    return s.substr(from, at - from);
  }
  void skip_line()
  {
    while (!done() && !is_line_end(s[at])) ++at;
  }
};

std::string read_listing(const std::string& name, bool& found)
{
  std::ifstream in(app_path + rsrc_path + "plugins/" + name, std::ios::binary);
  // Tells a missing file from an empty one, as both return an empty string.
  found = static_cast<bool>(in);
  std::stringstream text;
  if (found) text << in.rdbuf();
  return text.str();
}

}  // namespace

namespace hwr_names_detail {

// compare clips the count to the name's length, so a name shorter than the prefix is simply
// unequal.
bool starts_with(const std::string& name, const std::string& prefix) { return name.compare(0, prefix.size(), prefix) == 0; }

bool contains_nocase(const std::string& name, const std::string& word)
{
  if (word.size() > name.size()) return false;
  for (std::size_t i = 0; i + word.size() <= name.size(); ++i) {
    std::size_t k = 0;
    // tolower is undefined for negative values other than EOF, hence the casts for bytes above
    // 127.
    while (k < word.size() && std::tolower(static_cast<unsigned char>(name[i + k])) ==
                                  std::tolower(static_cast<unsigned char>(word[k])))
      ++k;
    if (k == word.size()) return true;
  }
  return false;
}

bool passes(const std::string& name, const std::vector<std::string>& words)
{
  // With no words nothing can fail, so a blank filter passes the whole table.
  for (const std::string& w : words)
    if (!contains_nocase(name, w)) return false;
  return true;
}

std::vector<std::string> words_of(const std::string& filter)
{
  std::vector<std::string> words;
  std::istringstream in(filter);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace hwr_names_detail

void HWR_read_datarefs(const std::string& text)
{
  // Emptied before the version check, so a refused listing leaves no names from an earlier read.
  g_dataref_names.clear();
  cursor c{text};
  c.skip_blanks();
  const char* first = text.c_str() + c.at;
  char* after = nullptr;
  // Text without a leading number gives 0 and is refused like a wrong version.
  const long version = std::strtol(first, &after, 10);
  if (version != dataref_listing_version) {
    xer << "WARNING: version of datarefs.txt is " << version
        << " but I can only use datarefs.txt of version 2!  I will ignore datarefs.txt.  You may not be able to edit "
           "generic instruments.\n";
    return;
  }
  c.skip_line();
  c.skip_space_and_lines();
  while (!c.done()) {
    const std::string name = c.field();
    const std::string type = c.field();
    c.field();  // writable: not kept
    dataref_info info;
    info.units = c.field();
    info.description = c.rest_of_line();
    const std::size_t bracket = type.find('[');
    // For "float[8]" atoi starts at "8]" and gives 8; of several dimensions only the first counts.
    info.array_size = bracket == std::string::npos ? 0 : std::atoi(type.c_str() + bracket + 1);
    if (!name.empty()) {
      if (g_dataref_names.count(name))
        xer << "WARNING: two datarefs in datarefs.txt have the same name: " << name
            << ".  Please remove the duplicate datare from datarefs.txt.\n";
      // The last of several equal names wins.
      g_dataref_names[name] = info;
    }
    c.skip_line();
    // Steps over the line end; otherwise the next field() would be empty, the cursor would stand
    // still and the loop would not end.
    c.skip_space_and_lines();
  }
}

void HWR_read_commands(const std::string& text)
{
  g_command_names.clear();
  cursor c{text};
  // There is no version line here, but a text that opens with a line end yields no commands.
  if (c.done() || is_line_end(c.peek())) return;
  while (!c.done()) {
    const std::string name = c.field();
    const std::string description = c.rest_of_line();
    if (!name.empty()) {
      if (g_command_names.count(name)) xer << "WARNING: command " << name << " in Commands.txt twice.\n";
      g_command_names[name] = description;
    }
    c.skip_space_and_lines();
  }
}

void HWR_init_datarefs()
{
  bool found = false;
  const std::string text = read_listing("DataRefs.txt", found);
  g_dataref_names.clear();
  // An empty file still goes to the reader, which logs the version warning; a missing one is
  // passed over without a message.
  if (found) HWR_read_datarefs(text);
}

void HWR_init_commands()
{
  bool found = false;
  const std::string text = read_listing("Commands.txt", found);
  g_command_names.clear();
  if (found) HWR_read_commands(text);
}

// With "a/bc1" and "a/bc2" in the table, "a/" becomes "a/bc". The result is 1 even when the text
// cannot grow.
int HWR_get_dref_tab_completion(std::string& text) { return HWR_tab_completion(g_dataref_names, text); }
int HWR_get_cmnd_tab_completion(std::string& text) { return HWR_tab_completion(g_command_names, text); }

void HWR_get_dref_filter_matches(const std::string& filter, std::vector<std::string>& out)
{
  HWR_filter_matches(g_dataref_names, filter, out);
}
void HWR_get_cmnd_filter_matches(const std::string& filter, std::vector<std::string>& out)
{
  HWR_filter_matches(g_command_names, filter, out);
}

int HWR_get_dataref_info(const std::string& name, std::string& units, std::string& description, int& array_size)
{
  const auto it = g_dataref_names.find(name);
  // The outputs keep the caller's values for an unknown name.
  if (it == g_dataref_names.end()) return 0;
  units = it->second.units;
  description = it->second.description;
  array_size = it->second.array_size;
  return 1;
}

void HWR_get_datarefs_for_path(const std::string& path, std::vector<std::string>& out)
{
  // The set folds the many names below one sub-folder into a single child.
  std::set<std::string> children;
  for (auto it = g_dataref_names.lower_bound(path); it != g_dataref_names.end(); ++it) {
    const std::string& name = it->first;
    if (name.size() <= path.size() || !hwr_names_detail::starts_with(name, path)) break;
    const std::size_t slash = name.find('/', path.size());
    // For path "a/", the name "a/b/c" has its next slash at 3 and gives "b/", while "a/d" has none
    // and gives "d". The path needs its closing "/".
    children.insert(slash == std::string::npos ? name.substr(path.size())
                                               : name.substr(path.size(), slash + 1 - path.size()));
  }
  out.assign(children.begin(), children.end());
}

void HWR_dataref_string(int x, int y, std::string* dref, const std::string& list_label,
                        const std::string& field_label, int field_width, const char* const* names,
                        const char* const* drefs)
{
  int count = 0;
  while (drefs[count]) ++count;
  std::string items;
  for (int i = 0; i <= count; ++i) items += (i ? "-" : "") + std::string(names[i]);
  // A reference that is not in the list shows as the free choice, the last entry.
  int choice = count;
  for (int i = 0; i < count; ++i)
    if (*dref == drefs[i]) choice = i;
  // Picking the free choice must not assign, because drefs[count] is the null end entry.
  if (HWR_textlist(static_cast<float>(x) + 60.0f, static_cast<float>(y), &choice, list_label, items) &&
      choice < count)
    *dref = drefs[choice];
  HWR_enterstring(static_cast<float>(x) + 160.0f, static_cast<float>(y), dref, dref_text_max, field_label,
                  static_cast<float>(field_width));
}
