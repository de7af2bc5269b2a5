/*
 * Plays lists of WAV samples through one OpenAL source, with an optional background sound on a
 * second, and keeps the clock of how long the speech has been silent. PlayCommand loads each name
 * with LoadWavFile, queues the buffers and starts the source, or just lengthens the queue if it is
 * already playing. Initialize must have succeeded before anything plays. silenceStart is shared:
 * it is 0 from the start of speech until UpdateSilenceDuration finds it over, then holds the
 * running time of that call.
 */
#include "atc/atc_audio.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "files/resource_lookup.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sound/al_wrapper.h"
#include "sound/soun.h"
#include "utl/debug_log.h"
#include "utl/xmap.h"

ATCAudio* gAudio = nullptr;

namespace {

constexpr float background_gain = 0.5f;
constexpr int resource_kind_sound = 3;
constexpr std::size_t format_record_size = 16;
constexpr std::uint16_t format_pcm = 1;

std::vector<std::string> sample_names(const std::string& list)
{
  std::vector<std::string> out;
  std::size_t at = 0;
  while ((at = list.find_first_not_of(' ', at)) != std::string::npos) {
    const std::size_t end = std::min(list.find(' ', at), list.size());
    out.push_back(list.substr(at, end - at));
    at = end;
  }
  return out;
}

bool source_playing(unsigned source)
{
  ALint state = 0;
  al.alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// The voice file's folder, with its '/'; a path ending in '/' gives its parent.
std::string voice_folder(const std::string& path)
{
  std::size_t search = path.size();
  if (path.size() >= 3 && path.back() == '/') --search;
  if (search == 0) return "";
  const std::size_t slash = path.rfind('/', search - 1);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::uint32_t le(const unsigned char* p, int n)
{
  // Working from the last byte down gives the same value on machines of either byte order: 44 AC
  // in hex becomes AC44, or 44100. n may be at most 4.
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// Reads n little-endian bytes at the cursor, when they are all there.
bool read_le(xmap_class& x, int n, std::uint32_t& v)
{
  if (x.end - x.cur < n) return false;
  v = le(reinterpret_cast<const unsigned char*>(x.cur), n);
  x.cur += n;
  return true;
}

int malformed(const char* why, const std::string& name)
{
  xer_write(std::string(why) + " " + name + "\n");
  return atc_wav_malformed;
}

}  // namespace

bool find4(xmap_class* x, char a, char b, char c, char d)
{
  char w[4] = {0, 0, 0, 0};
  // The window slides byte by byte, so the tag is found at any offset and the cursor ends just
  // behind it. A tag that ends the file counts as not found, since nothing follows it.
  while (x->cur < x->end) {
    w[0] = w[1], w[1] = w[2], w[2] = w[3], w[3] = *x->cur++;
    if (w[0] == a && w[1] == b && w[2] == c && w[3] == d) return x->cur < x->end;
  }
  return false;
}

ATCAudio::~ATCAudio()
{
  if (initialized != 0) Shutdown();
}

int ATCAudio::Initialize()
{
  if (initialized != 0 || soun.has_sound == 0) return 0;
  // OpenAL holds an error until it is read, so an old one is cleared here to keep it from failing
  // the checks below.
  al.alGetError();
  al.alGenSources(1, &speechSource);
  if (speechSource != 0 && al.alGetError() == AL_NO_ERROR) {
    al.alGenSources(1, &backgroundSource);
    if (backgroundSource != 0 && al.alGetError() == AL_NO_ERROR) {
      al.alSourcef(backgroundSource, AL_GAIN, background_gain);
      initialized = 1;
      xer_write("ATC audio initialized.\n");
      return 1;
    }
  }
  xer_write("ATC audio cold not be initialized.\n");
  return 0;
}

int ATCAudio::Shutdown()
{
  if (initialized == 0) return 0;
  for (unsigned* s : {&speechSource, &backgroundSource}) {
    if (*s == 0) continue;
    UnqueueUsedBuffers(*s);
    al.alDeleteSources(1, s);
    *s = 0;
  }
  al.alGetError();
  initialized = 0;
  return 1;
}

void ATCAudio::UnqueueUsedBuffers(unsigned source)
{
  ALint processed = 0;
  al.alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  al.alGetError();
  for (ALint i = 0; i < processed; ++i) {
    ALuint b = 0;
    // A buffer cannot be deleted while it is queued, so it is taken off the source first. The
    // queue holds the only record of the buffer ids, which makes this the place where played sound
    // is freed.
    al.alSourceUnqueueBuffers(source, 1, &b);
    al.alDeleteBuffers(1, &b);
  }
}

int ATCAudio::PlayCommand(std::string samples, std::string background, std::string voice_path, float* duration)
{
  if (initialized == 0 || samples.empty()) return 0;
  al.alGetError();
  const std::vector<std::string> names = sample_names(samples);
  if (names.empty()) return 0;
  if (duration != nullptr) *duration = 0.0f;
  std::vector<ALuint> buffers;
  float total = 0.0f;
  for (const std::string& n : names) {
    unsigned bytes = 0, per_sec = 0, buffer = 0;
    const int r = LoadWavFile(n, voice_path, &bytes, &per_sec, nullptr, &buffer);
    if (r == 0) zarvex_log_write(zarvex_log_error, "ATC", "Tried playing a wave file that doesn't exist: '%s'", n.c_str());
    if (r != 1) continue;
    buffers.push_back(buffer);
    if (per_sec != 0) total += static_cast<float>(bytes) / static_cast<float>(per_sec);
  }
  // Played buffers must go before new ones are queued: starting a stopped source begins at the
  // head of its queue and would repeat them.
  UnqueueUsedBuffers(speechSource);
  if (!buffers.empty()) al.alSourceQueueBuffers(speechSource, static_cast<ALsizei>(buffers.size()), buffers.data());
  // Speech still running picks up the added buffers by itself, so it is neither restarted nor
  // given another background. The duration covers only the samples added by this call.
  if (source_playing(speechSource)) {
    if (duration != nullptr) *duration = total;
    silenceStart = 0.0f;
    return 1;
  }
  if (al.alGetError() != AL_NO_ERROR) return 0;
  if (!background.empty()) QueueBGSound(background, voice_path, total);
  al.alSourcePlay(speechSource);
  if (al.alGetError() != AL_NO_ERROR) return 0;
  if (duration != nullptr) *duration = total;
  silenceStart = 0.0f;
  return 1;
}

// Enough copies are queued to cover the speech, and the surplus is skipped at the front so both
// end at about the same time. For 5 s of speech and a 2 s background of 44100 frames, three copies
// make 6 s and 132300 frames, and play starts at frame 22050, 1 s in.
void ATCAudio::QueueBGSound(const std::string& background, const std::string& voice_path, float seconds)
{
  UnqueueUsedBuffers(backgroundSource);
  ALint start_frame = 0;
  if (seconds > 0.0f) {
    float queued = 0.0f;
    double frames_total = 0.0;
    do {
      unsigned bytes = 0, per_sec = 0, frames = 0, buffer = 0;
      const int r = LoadWavFile(background, voice_path, &bytes, &per_sec, &frames, &buffer);
      if (r != 1) {
        if (r == 0)
          zarvex_log_write(zarvex_log_error, "ATC", "Tried playing a background wave file that doesn't exist: '%s'",
                           background.c_str());
        return;
      }
      // A background with no length could never cover the speech.
      if (bytes == 0 || per_sec == 0) {
        al.alDeleteBuffers(1, &buffer);
        return;
      }
      frames_total += frames;
      queued += static_cast<float>(bytes) / static_cast<float>(per_sec);
      al.alSourceQueueBuffers(backgroundSource, 1, &buffer);
    } while (queued < seconds);
    const double f = frames_total * (queued - seconds) / queued;
    start_frame = static_cast<ALint>(std::clamp(f, 0.0, frames_total));
  }
  al.alSourcePlay(backgroundSource);
  al.alSourcei(backgroundSource, AL_SAMPLE_OFFSET, start_frame);
}

int ATCAudio::IsPlaying(float* silence)
{
  // Without a device nothing plays, but the silence clock still runs, so
  // text-only ATC still finds its frequency free.
  bool playing = false;
  if (initialized != 0) {
    al.alGetError();
    playing = source_playing(speechSource);
  }
  // A clock that is not running reads as zero silence.
  if (silence != nullptr) *silence = silenceStart == 0.0f ? 0.0f : xtim.total_running_time - silenceStart;
  return playing ? 1 : 0;
}

// Must be called regularly: the silence is counted from the first call that finds the speech over,
// and later calls leave that start alone.
void ATCAudio::UpdateSilenceDuration()
{
  if (initialized != 0) {
    al.alGetError();
    if (source_playing(speechSource)) {
      silenceStart = 0.0f;
      return;
    }
  }
  if (silenceStart == 0.0f) silenceStart = xtim.total_running_time;
}

// Returns 1 with a new buffer the caller must queue or delete, 0 when no file could be opened, and
// atc_wav_malformed when its contents are refused. The checks come before alGenBuffers, so a
// refused file leaves no buffer behind.
int ATCAudio::LoadWavFile(std::string name, std::string voice_path, unsigned* data_bytes, unsigned* bytes_per_sec,
                          unsigned* frames, unsigned* buffer)
{
  std::string path;
  DSF_LocateResourceSecondary(resource_kind_sound, voice_folder(voice_path), name, false, path);
  if (path.empty()) return 0;
  xmap_class x(path);
  if (x.begin == nullptr) return 0;
  if (!find4(&x, 'R', 'I', 'F', 'F')) return malformed("This is not a RIFF file.", name);
  if (!find4(&x, 'W', 'A', 'V', 'E')) return malformed("This is not a WAVE file.", name);
  if (!find4(&x, 'f', 'm', 't', ' ')) return malformed("WAVE file has no fmt chunk.", name);
  std::uint32_t fmt_size = 0;
  // The fields read below need 16 bytes, and the declared size must lie within the file, since the
  // cursor then moves past all of it, extra format bytes included.
  if (!read_le(x, 4, fmt_size) || fmt_size < format_record_size ||
      fmt_size > static_cast<std::uint32_t>(x.end - x.cur))
    return malformed("WAVE file has a broken fmt chunk.", name);
  const unsigned char* f = reinterpret_cast<const unsigned char*>(x.cur);
  const std::uint32_t tag = le(f, 2), channels = le(f + 2, 2), rate = le(f + 4, 4), avg = le(f + 8, 4),
                      bits = le(f + 14, 2);
  x.cur += fmt_size;
  if (tag != format_pcm) return malformed("The sound file is not a PCM file! It must be!", name);
  // This also keeps the divisor of the frame count below from being zero: one channel of 4 bits
  // would give 4 / 8 = 0.
  if (channels == 0 || channels * bits < 8) return malformed("WAVE file has a broken fmt chunk.", name);
  std::uint32_t size = 0;
  if (!find4(&x, 'd', 'a', 't', 'a')) return malformed("WAVE file has no data chunk.", name);
  if (!read_le(x, 4, size) || size == 0) return malformed("The sound-file data chunk has no data.", name);
  // A data size past the end of the file plays what is there.
  size = std::min<std::uint32_t>(size, static_cast<std::uint32_t>(x.end - x.cur));
  if (size == 0) return malformed("The sound-file data chunk has no data.", name);
  const std::vector<unsigned char> data(x.cur, x.cur + size);
  ALenum format = 0;
  if (channels == 1) {
    format = bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
  } else {
    format = bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
  }
  al.alGetError();
  al.alGenBuffers(1, buffer);
  al.alBufferData(*buffer, format, data.data(), static_cast<ALsizei>(size), static_cast<ALsizei>(rate));
  if (data_bytes != nullptr) *data_bytes = size;
  if (bytes_per_sec != nullptr) *bytes_per_sec = avg;
  if (frames != nullptr) *frames = size / (channels * bits / 8);
  return 1;
}
