// Writes the instrument spec files that come with the program:
//   make_instrument_specs <instrument_spec_values.txt> <install folder> <stamp>
// Every file of the loader's list is written below Resources/bitmaps/ from
// the authored values (an entry of its own, or its folder's), and refused
// unless it holds what the loader reads: the right count of lines and
// numbers, tapes and digit windows that span something, glass tapes with
// positive steps and scales.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "panel/inst_specs_list.h"

namespace {

struct entry {
  std::string description;
  std::vector<std::string> lines;
  bool used = false;
};

std::string lower(std::string s)
{
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(const std::string& s)
{
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::vector<std::string> split(const std::string& s, char by)
{
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, by)) parts.push_back(trim(part));
  return parts;
}

// "columns count left width step bottom top" becomes count window lines.
bool expand_columns(const std::string& line, std::vector<std::string>& out)
{
  std::istringstream in(line);
  std::string word;
  in >> word;
  if (word != "columns") {
    out.push_back(line);
    return true;
  }
  int count = 0;
  double left = 0, width = 0, step = 0, bottom = 0, top = 0;
  if (!(in >> count >> left >> width >> step >> bottom >> top) || count < 1) return false;
  for (int k = 0; k < count; ++k) {
    std::ostringstream w;
    w << left + k * step << " " << left + k * step + width << " " << bottom << " " << top;
    out.push_back(w.str());
  }
  return true;
}

// Entries keyed by their path in lower case: the loader finds a file
// whatever the letter case of its folders.
bool read_values(const std::string& path, std::map<std::string, entry>& entries)
{
  std::ifstream in(path);
  if (!in) {
    std::cerr << "make_instrument_specs: cannot read " << path << "\n";
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (trim(line).empty() || trim(line)[0] == '#') continue;
    const auto fields = split(line, '|');
    entry e;
    bool ok = fields.size() == 3 && !fields[0].empty();
    if (ok) {
      e.description = fields[1];
      for (const auto& data : split(fields[2], ';')) ok = ok && expand_columns(data, e.lines);
    }
    if (!ok || !entries.emplace(lower(fields[0]), e).second) {
      std::cerr << path << ":" << number << ": not an entry, or a repeated one\n";
      return false;
    }
  }
  return true;
}

// The file's own entry, else the entry of its longest folder.
entry* find_entry(std::map<std::string, entry>& entries, const std::string& path)
{
  std::string key = lower(path);
  if (auto it = entries.find(key); it != entries.end()) return &it->second;
  for (auto slash = key.rfind('/'); slash != std::string::npos && slash > 0; slash = key.rfind('/', slash - 1)) {
    if (auto it = entries.find(key.substr(0, slash + 1)); it != entries.end()) return &it->second;
  }
  return nullptr;
}

// The numbers at the start of a data line (what follows them is a comment).
std::vector<double> numbers_of(const std::string& line)
{
  std::vector<double> v;
  std::istringstream in(line);
  double x = 0;
  while (in >> x) v.push_back(x);
  return v;
}

struct file_plan {
  std::string path;
  std::size_t lines = 0;   // data lines written
  std::size_t numbers = 0;  // numbers on each of the first `spans` lines
  std::size_t spans = 0;   // lines whose first two pairs must span a range
  bool glass = false;      // four single-value tape lines follow
};

std::vector<file_plan> plans()
{
  std::vector<file_plan> all;
  for (const auto& t : tape_spec_files)
    all.push_back({t.path, static_cast<std::size_t>(t.lines), static_cast<std::size_t>(t.numbers),
                   static_cast<std::size_t>(t.lines), false});
  for (const auto& d : digit_window_files) {
    const auto windows = static_cast<std::size_t>(d.window_lines);
    all.push_back({d.path, windows + (d.glass_tape ? glass_tape_lines : 0), 4, windows, d.glass_tape});
  }
  for (const auto& p : type_spec_files) all.push_back({p.path, static_cast<std::size_t>(p.pair_count), 2, 0, false});
  return all;
}

bool check(const file_plan& plan, const std::vector<std::string>& lines)
{
  const auto fail = [&](const std::string& why) {
    std::cerr << "make_instrument_specs: " << plan.path << ": " << why << "\n";
    return false;
  };
  if (lines.size() < plan.lines) return fail("too few data lines");
  for (std::size_t i = 0; i < plan.lines; ++i) {
    const auto v = numbers_of(lines[i]);
    const bool tape_value = plan.glass && i >= plan.spans;
    if (v.size() < (tape_value ? 1 : plan.numbers)) return fail("too few numbers on line " + std::to_string(i + 1));
    if (i < plan.spans && (v[0] >= v[1] || v[2] >= v[3])) return fail("line " + std::to_string(i + 1) + " spans nothing");
    if (tape_value && (i == plan.spans || i == plan.spans + 3) && v[0] <= 0)
      return fail("a glass tape needs a positive step and scale");
  }
  return true;
}

// One spelling per folder, whatever case the list gives it, so that the
// install holds one "cockpit/IOS/" and not a second "cockpit/ios/".
std::string canonical(std::map<std::string, std::string>& folders, const std::string& path)
{
  const auto slash = path.rfind('/');
  const std::string folder = path.substr(0, slash + 1);
  const auto [it, added] = folders.emplace(lower(folder), folder);
  return it->second + path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 4) {
    std::cerr << "usage: make_instrument_specs <instrument_spec_values.txt> <install folder> <stamp>\n";
    return 2;
  }
  std::map<std::string, entry> entries;
  if (!read_values(argv[1], entries)) return 1;
  const std::filesystem::path bitmaps = std::filesystem::path(argv[2]) / "Resources" / "bitmaps";
  std::map<std::string, std::string> folders;
  int written = 0;
  for (const file_plan& plan : plans()) {
    entry* e = find_entry(entries, plan.path);
    if (e == nullptr) {
      std::cerr << "make_instrument_specs: no values for " << plan.path << "\n";
      return 1;
    }
    e->used = true;
    if (!check(plan, e->lines)) return 1;
    const auto out_path = bitmaps / canonical(folders, plan.path);
    std::filesystem::create_directories(out_path.parent_path());
    std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
    out << "I\n" << ins_spec_version << " version\n" << e->description << "\n";
    for (std::size_t i = 0; i < plan.lines; ++i) out << e->lines[i] << "\n";
    if (!out) {
      std::cerr << "make_instrument_specs: cannot write " << out_path << "\n";
      return 1;
    }
    ++written;
  }
  for (const auto& [path, e] : entries)
    if (!e.used) {
      std::cerr << "make_instrument_specs: values for " << path << " serve no file\n";
      return 1;
    }
  std::ofstream(argv[3]) << written << " instrument spec files\n";
  return 0;
}
