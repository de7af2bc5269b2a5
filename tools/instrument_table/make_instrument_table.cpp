// Writes the instrument type table of the panel from its one authored list:
//   make_instrument_table <instrument_types.txt> <output folder>
// writes <output folder>/panel/ins_types.h (the type count and a named
// constant inst_<name> for every type) and <output folder>/panel/
// ins_enum_table.cpp (the name table ins_enum), and <output folder>/acdraw/
// ins_path_table.cpp (each type's default image, ins_path). A list with a gap in its
// numbers, a repeated name or a name that is not an identifier is refused,
// so the program can never be built from a broken table.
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

constexpr const char* banner = "// Written by make_instrument_table from tools/instrument_table/instrument_types.txt.\n";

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
  if (argc != 3) {
    std::cerr << "usage: make_instrument_table <instrument_types.txt> <output folder>\n";
    return 2;
  }
  std::vector<std::string> names, images;
  if (!read_table(argv[1], names, images)) return 1;
  const std::filesystem::path folder = std::filesystem::path(argv[2]) / "panel";
  std::filesystem::create_directories(folder);
  if (!write_if_changed(folder / "ins_types.h", header_text(names))) return 1;
  if (!write_if_changed(folder / "ins_enum_table.cpp", table_text(names))) return 1;
  const std::filesystem::path drawing = std::filesystem::path(argv[2]) / "acdraw";
  std::filesystem::create_directories(drawing);
  if (!write_if_changed(drawing / "ins_path_table.cpp", image_table_text(images))) return 1;
  return 0;
}
