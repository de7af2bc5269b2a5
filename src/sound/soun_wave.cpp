#include <algorithm>
#include <cstddef>

#include "sound/soun.h"
#include "utl/le_bytes.h"

namespace {

constexpr std::size_t chunk_head = 8;
constexpr std::size_t riff_head = 12;
constexpr std::size_t fmt_least = 16;
constexpr int pcm_format = 1;

}  // namespace

// Walks the chunks after the RIFF header. Anything a third-party aircraft or
// a peer supplies comes through here, so every length is checked against
// the bytes actually present and a bad file is refused, never read past.
bool soun_read_wave(const std::vector<unsigned char>& b, soun_buffer& out, std::string& why)
{
  if (b.size() < riff_head || !std::equal(b.begin(), b.begin() + 4, "RIFF")) {
    why = "This is not a RIFF file.";
    return false;
  }
  if (!std::equal(b.begin() + 8, b.begin() + 12, "WAVE")) {
    why = "This is not a WAVE file.";
    return false;
  }
  const unsigned char* fmt = nullptr;
  const unsigned char* data = nullptr;
  std::size_t data_bytes = 0;
  bool data_cut = false;
  for (std::size_t at = riff_head; at + chunk_head <= b.size() && !data;) {
    const unsigned char* c = b.data() + at;
    const std::size_t size = UTL_get_le32(c + 4);
    const std::size_t room = b.size() - at - chunk_head;
    if (std::equal(c, c + 4, "fmt ") && !fmt && size >= fmt_least && size <= room) fmt = c + chunk_head;
    if (std::equal(c, c + 4, "data")) {
      data = c + chunk_head;
      data_bytes = size;
      data_cut = size > room;
    }
    if (size > room) break;
    at += chunk_head + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!fmt) {
    why = "WAVE file has no fmt chunk.";
    return false;
  }
  if (!data) {
    why = "WAVE file has no data chunk.";
    return false;
  }
  const int format = UTL_get_le16(fmt), channels = UTL_get_le16(fmt + 2), bits = UTL_get_le16(fmt + 14);
  const int rate = static_cast<int>(UTL_get_le32(fmt + 4));
  // OpenAL takes 8- and 16-bit mono and stereo only; anything else would
  // play as noise.
  if (format != pcm_format || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate <= 0) {
    why = "The sound file is not a PCM file!";
    return false;
  }
  if (data_bytes == 0 || data_cut) {
    why = "The sound-file data chunk has no data.";
    return false;
  }
  out.channels = channels;
  out.sample_rate = rate;
  out.bits = bits;
  out.pcm.assign(data, data + data_bytes);
  return true;
}

float soun_duration(const soun_buffer& b)
{
  const double per_sec = static_cast<double>(b.sample_rate) * b.channels * (b.bits / 8);
  return per_sec > 0.0 ? static_cast<float>(static_cast<double>(b.pcm.size()) / per_sec) : 0.0f;
}
