// Writes the instrument type table of the panel from its one authored list:
//   make_instrument_table <instrument_types.txt> <instrument_descriptions.txt> <output folder>
// writes <output folder>/panel/ins_types.h (the type count and a named
// constant inst_<name> for every type), <output folder>/panel/
// ins_enum_table.cpp (the name table ins_enum), <output folder>/panel/
// ins_descrip_table.cpp (the help text of every type, ins_descrip) and
// <output folder>/acdraw/ins_path_table.cpp (each type's default image,
// ins_path). A list with a gap in its numbers, a repeated name or a name
// that is not an identifier is refused, and so is a type that no
// description rule covers, so the program can never be built from a broken
// table.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool is_identifier(const std::string& s)
{
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

bool read_table(const std::string& path, std::vector<std::string>& names, std::vector<std::string>& images)
{
  std::ifstream in(path);
  if (!in) {
    std::cerr << "make_instrument_table: cannot read " << path << "\n";
    return false;
  }
  std::set<std::string> seen;
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    long number = -1;
    std::string name, image;
    words >> number >> name;
    std::getline(words >> std::ws, image);
    const auto where = path + ":" + std::to_string(line_number) + ": ";
    const bool png = image.size() > 4 && image.compare(image.size() - 4, 4, ".png") == 0;
    if (number != static_cast<long>(names.size()) || !png || image.find('"') != std::string::npos ||
        image.find('\\') != std::string::npos) {
      std::cerr << where << "expected type " << names.size() << ", one name and a \".png\" image\n";
      return false;
    }
    if (!is_identifier(name) || !seen.insert(name).second) {
      std::cerr << where << "name \"" << name << "\" is not a new identifier\n";
      return false;
    }
    names.push_back(name);
    images.push_back(image);
  }
  return !names.empty();
}

struct description_rule {
  std::string pattern;  // a type name, or one with a '*'
  std::string text;
  bool used = false;
};

// "pattern: text" lines; the first rule that matches a name gives its text.
bool read_descriptions(const std::string& path, std::vector<description_rule>& rules)
{
  std::ifstream in(path);
  if (!in) {
    std::cerr << "make_instrument_table: cannot read " << path << "\n";
    return false;
  }
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    if (line.empty() || line[0] == '#') continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos || colon == 0) {
      std::cerr << path << ":" << line_number << ": expected \"pattern: text\"\n";
      return false;
    }
    description_rule r;
    r.pattern = line.substr(0, colon);
    r.text = line.substr(colon + 1);
    if (!r.text.empty() && r.text[0] == ' ') r.text.erase(0, 1);
    for (char c : r.text)
      if (c < ' ' || c > '~') {
        std::cerr << path << ":" << line_number << ": descriptions are printable ASCII\n";
        return false;
      }
    rules.push_back(r);
  }
  return true;
}

// One '*' in a pattern stands for any run of characters.
bool matches(const std::string& pattern, const std::string& name)
{
  const auto star = pattern.find('*');
  if (star == std::string::npos) return pattern == name;
  const std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
  return name.size() >= head.size() + tail.size() && name.compare(0, head.size(), head) == 0 &&
         name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

bool describe(const std::vector<std::string>& names, std::vector<description_rule>& rules,
              std::vector<std::string>& texts)
{
  for (const auto& n : names) {
    auto rule = rules.begin();
    while (rule != rules.end() && !matches(rule->pattern, n)) ++rule;
    if (rule == rules.end()) {
      std::cerr << "make_instrument_table: no description rule for " << n << "\n";
      return false;
    }
    rule->used = true;
    texts.push_back(rule->text);
  }
  for (const auto& r : rules)
    if (!r.used) std::cerr << "make_instrument_table: description rule " << r.pattern << " matches nothing\n";
  return true;
}

// Rewrites the file only when its text changes, so a rerun of the tool
// does not make every user of the header build again.
bool write_if_changed(const std::filesystem::path& path, const std::string& text)
{
  {
    std::ifstream old(path, std::ios::binary);
    std::ostringstream have;
    have << old.rdbuf();
    if (old && have.str() == text) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) std::cerr << "make_instrument_table: cannot write " << path << "\n";
  return static_cast<bool>(out);
}

constexpr const char* banner = "// Written by make_instrument_table from tools/instrument_table.\n";

std::string header_text(const std::vector<std::string>& names)
{
  std::ostringstream h;
  h << banner << "#pragma once\n\n"
    << "inline constexpr int ins_enum_count = " << names.size() << ";\n\n";
  for (std::size_t i = 0; i < names.size(); ++i) h << "inline constexpr int inst_" << names[i] << " = " << i << ";\n";
  return h.str();
}

std::string table_text(const std::vector<std::string>& names)
{
  std::ostringstream c;
  c << banner << "#include \"panel/ins_enum.h\"\n\n"
    << "const std::array<const char*, ins_enum_count> ins_enum = {\n";
  for (const auto& n : names) c << "    \"" << n << "\",\n";
  c << "};\n";
  return c.str();
}

std::string descriptions_text(const std::vector<std::string>& texts)
{
  std::ostringstream c;
  c << banner << "#include \"panel/ins_descrip.h\"\n\n"
    << "const std::array<const char*, ins_enum_count> ins_descrip = {\n";
  for (const auto& t : texts) {
    c << "    \"";
    for (char ch : t) {
      if (ch == '"' || ch == '\\') c << '\\';
      c << ch;
    }
    c << "\",\n";
  }
  c << "};\n";
  return c.str();
}

std::string image_table_text(const std::vector<std::string>& images)
{
  std::ostringstream c;
  c << banner << "#include \"acdraw/panel_paths.h\"\n\n"
    << "const std::array<std::string, ins_enum_count> ins_path = {\n";
  for (const auto& i : images) c << "    \"" << i << "\",\n";
  c << "};\n";
  return c.str();
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 4) {
    std::cerr << "usage: make_instrument_table <instrument_types.txt> <instrument_descriptions.txt> <output folder>\n";
    return 2;
  }
  std::vector<std::string> names, images;
  if (!read_table(argv[1], names, images)) return 1;
  std::vector<description_rule> rules;
  std::vector<std::string> texts;
  if (!read_descriptions(argv[2], rules) || !describe(names, rules, texts)) return 1;
  const std::filesystem::path folder = std::filesystem::path(argv[3]) / "panel";
  std::filesystem::create_directories(folder);
  if (!write_if_changed(folder / "ins_types.h", header_text(names))) return 1;
  if (!write_if_changed(folder / "ins_enum_table.cpp", table_text(names))) return 1;
  if (!write_if_changed(folder / "ins_descrip_table.cpp", descriptions_text(texts))) return 1;
  const std::filesystem::path drawing = std::filesystem::path(argv[3]) / "acdraw";
  std::filesystem::create_directories(drawing);
  if (!write_if_changed(drawing / "ins_path_table.cpp", image_table_text(images))) return 1;
  return 0;
}
