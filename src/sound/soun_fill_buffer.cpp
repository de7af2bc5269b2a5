#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sound/soun.h"
#include "utl/le_bytes.h"

namespace {

constexpr int slots_engine = 16, slots_starter = 32, slots_prop = 48;
constexpr std::size_t side_suffix_chars = 8;  // "_inn.wav" or "_out.wav"
constexpr std::size_t chunk_head = 8;
constexpr std::size_t riff_head = 12;
constexpr std::size_t fmt_least = 16;
constexpr int pcm_format = 1;

// The aircraft's own name for a slot's sound.
std::string acf_sound_name(int slot, const std::string& file)
{
  if (slot >= slots_prop) return file;
  const char* kind = slot < slots_engine ? "engn" : slot < slots_starter ? "star" : "prop";
  const std::string side = file.size() >= side_suffix_chars ? file.substr(file.size() - side_suffix_chars) : file;
  return kind + std::to_string(slot % 8 + 1) + side;
}

bool exists(const std::string& rel)
{
  std::error_code ec;
  return std::filesystem::is_regular_file(app_path + rel, ec);
}

void refuse(const std::string& path, const std::string& why)
{
  MACIBM_alert(0, why, path, "", "", t_warn);
}

// The wave file's PCM samples, or an alert and false.
bool read_wave(const std::string& rel, soun_buffer& out)
{
  // A folder opens as a stream whose first read throws: only regular files
  // are read.
  std::ifstream in;
  if (exists(rel)) in.open(app_path + rel, std::ios::binary);
  if (!in.is_open()) {
    refuse(rel, "Cannot open a certain sound file!");
    return false;
  }
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < riff_head || b[0] != 'R' || b[1] != 'I' || b[2] != 'F' || b[3] != 'F') {
    refuse(rel, "This is not a RIFF file.");
    return false;
  }
  if (b[8] != 'W' || b[9] != 'A' || b[10] != 'V' || b[11] != 'E') {
    refuse(rel, "This is not a WAVE file.");
    return false;
  }
  const unsigned char* fmt = nullptr;
  const unsigned char* data = nullptr;
  std::size_t data_bytes = 0;
  for (std::size_t at = riff_head; at + chunk_head <= b.size();) {
    const unsigned char* c = b.data() + at;
    const std::size_t size = UTL_get_le32(c + 4);
    const std::size_t room = b.size() - at - chunk_head;
    if (std::equal(c, c + 4, "fmt ") && size >= fmt_least && size <= room) fmt = c + chunk_head;
    // A data chunk cut short keeps the samples that are there.
    if (std::equal(c, c + 4, "data")) {
      data = c + chunk_head;
      data_bytes = size < room ? size : room;
    }
    if (size > room) break;
    at += chunk_head + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!fmt) {
    refuse(rel, "WAVE file has no fmt chunk.");
    return false;
  }
  if (!data) {
    refuse(rel, "WAVE file has no data chunk.");
    return false;
  }
  const int format = UTL_get_le16(fmt), channels = UTL_get_le16(fmt + 2), bits = UTL_get_le16(fmt + 14);
  const int rate = static_cast<int>(UTL_get_le32(fmt + 4));
  if (format != pcm_format || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate <= 0) {
    refuse(rel, "The sound file is not a PCM file!");
    return false;
  }
  out.path = rel;
  out.channels = channels;
  out.sample_rate = rate;
  out.bits = bits;
  out.pcm.assign(data, data + data_bytes);
  return true;
}

}  // namespace

void soun_class::SOUND_fill_buffer(int slot, const std::string& folder, const std::string& file)
{
  if (slot < 0 || slot >= soun_slot_count) return;
  std::string rel = sound_path + folder + file;
  const bool own_slot = slot >= soun_first_own_slot && slot <= soun_last_own_slot;
  if (!own_slot && !user_acf_folder.empty()) {
    const std::string acf_file = user_acf_folder + acf_sound_name(slot, file);
    if (exists(acf_file)) rel = acf_file;
  }
  soun_buffer loaded;
  if (read_wave(rel, loaded)) buffers[static_cast<std::size_t>(slot)] = std::move(loaded);
}
