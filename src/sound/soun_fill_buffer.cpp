#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sound/soun.h"

namespace {

constexpr int slots_engine = 16, slots_starter = 32, slots_prop = 48;
constexpr std::size_t side_suffix_chars = 8;  // "_inn.wav" or "_out.wav"
constexpr std::size_t cut_chars = 4;          // "_inn" of "engn2_inn.wav"

bool own_slot(int slot) { return slot >= soun_first_own_slot && slot <= soun_last_own_slot; }

// The aircraft's own name for a slot's sound: engn2_out.wav for slot 9.
std::string acf_stem(int slot, const std::string& name)
{
  if (slot >= slots_prop) return name;
  const char* kind = slot < slots_engine ? "engn" : slot < slots_starter ? "star" : "prop";
  const std::string side = name.size() > side_suffix_chars ? name.substr(name.size() - side_suffix_chars) : name;
  return kind + std::to_string(slot % 8 + 1) + side;
}

// The same name with the four characters before the extension removed.
std::string without_side(const std::string& path)
{
  if (path.size() < 2 * cut_chars) return path;
  return path.substr(0, path.size() - 2 * cut_chars) + path.substr(path.size() - cut_chars);
}

std::string on_disk(const std::string& path) { return !path.empty() && path[0] == '/' ? path : app_path + path; }

// The whole file, or false when it is not a regular file that opens.
bool read_file(const std::string& path, std::vector<unsigned char>& out)
{
  std::error_code ec;
  if (!std::filesystem::is_regular_file(on_disk(path), ec)) return false;
  std::ifstream in(on_disk(path), std::ios::binary | std::ios::ate);
  if (!in.is_open()) return false;
  // Read in one piece at the size the file has: byte by byte through a
  // stream iterator, the aircraft's sounds took much of its load.
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  out.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(out.data()), size);
  out.resize(static_cast<std::size_t>(in.gcount()));  // what there was, should it have shrunk
  return true;
}

// Where a slot's file may be, best first.
std::vector<std::string> candidates(const soun_class& s, int slot, const std::string& folder, const std::string& name)
{
  if (own_slot(slot)) return {name};
  std::vector<std::string> c;
  if (!s.user_acf_folder.empty()) {
    const std::string stem = acf_stem(slot, name);
    const std::string base = s.user_acf_folder + "sounds/" + folder;
    for (const std::string& p : {base + s.user_acf_name + " " + stem, base + stem}) {
      c.push_back(p);
      if (name.size() > cut_chars) c.push_back(without_side(p));
    }
  }
  c.push_back(sound_path + folder + name);
  return c;
}

}  // namespace

// Reads a wave file by path once; later calls get the kept copy.
bool soun_read_wave_file(const std::string& path, soun_buffer& out, bool alert_missing)
{
  std::vector<unsigned char> bytes;
  if (!read_file(path, bytes)) {
    if (alert_missing) MACIBM_alert(0, "Cannot open a certain sound file!", path, "", "", t_warn);
    return false;
  }
  std::string why;
  if (!soun_read_wave(bytes, out, why)) {
    MACIBM_alert(0, why, path, "", "", t_warn);
    return false;
  }
  out.path = path;
  return true;
}

int soun_class::SOUND_fill_buffer(int slot, const std::string& folder, const std::string& name)
{
  if (slot < 0 || slot >= soun_slot_count) return 0;
  const std::vector<std::string> paths = candidates(*this, slot, folder, name);
  std::string found;
  for (const std::string& p : paths) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(on_disk(p), ec)) {
      found = p;
      break;
    }
  }
  if (found.empty()) {
    // A path for the rotating slots that is missing is ignored.
    if (!own_slot(slot)) MACIBM_alert(0, "Cannot open a certain sound file!", paths.back(), "", "", t_warn);
    return 0;
  }
  soun_buffer b;
  if (!soun_read_wave_file(found, b, true)) return 0;
  upload(slot, b);
  buffers[static_cast<std::size_t>(slot)] = std::move(b);
  return 1;
}
