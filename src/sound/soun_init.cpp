/*
 * Brings OpenAL up and takes it down for the sound class. SOUND_init binds the library, sizes the
 * per-slot arrays, opens a device and a context, then makes one buffer and one source per slot. It
 * sets has_sound and sound_started only at its end, so an early return leaves both as they were,
 * and SOUND_done does nothing while has_sound is 0.
 */
#include <fstream>
#include <string>

#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sound/al_wrapper.h"
#include "sound/soun.h"
#include "utl/cmdline.h"

namespace {

constexpr int slots = soun_slot_count;

// A result of 1 is reported as a library that did not load and any other value as a missing
// function, so call this only for a nonzero result.
void alert_binding(int result)
{
  const char* why = result == 1 ? "We could not locate and load OpenAL." : "We could not find a needed function in libOpenAL.";
  const char* fix = result == 1 ? "You may need to install libOpenAL - the log file lists the locations we searched."
                                : "You may need to install a different or newer version of libOpenAL.";
  MACIBM_alert(0, "There was an error initializing sound:", why, fix,
               "You can run without sound using the --no_sound command-line argument.", t_warn);
}

// When a named driver fails, its name is cleared through the reference, so sound_driver stops
// holding the failed choice. The result can still be null.
ALCdevice* open_device(std::string& driver)
{
  if (driver.empty()) return al.alcOpenDevice(nullptr);
  if (ALCdevice* d = al.alcOpenDevice(driver.c_str())) return d;
  xer << "WARNING: tried to open OpenAL driver " << driver << " but we failed. Trying the default driver." << '\n';
  driver.clear();
  return al.alcOpenDevice(nullptr);
}

const char* or_none(const char* s) { return s ? s : "(none)"; }

}  // namespace

int soun_class::SOUND_init()
{
  if (cmdline.has_option("--no_sound")) return 0;
  if (const int bound = init_AL()) {
    alert_binding(bound);
    return 0;
  }
  pitch_factor = volume_factor = 1.0f;
  buffer_ids.assign(slots, 0);
  source_ids.assign(slots, 0);
  loops.assign(slots, 0);
  sample_rate.assign(slots, 0.0f);
  duration.assign(slots, 0.0f);
  loaded.assign(slots, 0);
  playing.assign(slots, 0);
  end_time.assign(slots, 0.0f);
  pitch_jitter.assign(slots, 1.0f);
  last_pitch.assign(slots, 0.0f);
  last_volume.assign(slots, 0.0f);
  for (int s = 0; s < slots; ++s) loops[static_cast<std::size_t>(s)] = soun_slot_loops(s);

  ALCdevice* device = open_device(sound_driver);
  if (!device) return 0;
  ALCcontext* context = al.alcCreateContext(device, nullptr);
  if (!context) {
    al.alcCloseDevice(device);
    return 0;
  }
  if (!al.alcMakeContextCurrent(context)) {
    al.alcDestroyContext(context);
    al.alcCloseDevice(device);
    return 0;
  }
  const char* spec = al.alcGetString(device, ALC_DEVICE_SPECIFIER);
  const char* dev_ext = al.alcGetString(device, ALC_EXTENSIONS);
  // alGetString needs a current context, so it has to come after alcMakeContextCurrent.
  const char* al_ext = al.alGetString(AL_EXTENSIONS);
  ALCint major = 0, minor = 0;
  al.alcGetIntegerv(device, ALC_MAJOR_VERSION, 1, &major);
  al.alcGetIntegerv(device, ALC_MINOR_VERSION, 1, &minor);
  open_driver = spec ? spec : "";
  xer << "OpenAL version   : " << major << "." << minor << '\n';
  xer << "OpenAL hardware  : " << or_none(spec) << '\n';
  xer << "OpenAL extensions: " << or_none(dev_ext) << " " << or_none(al_ext) << '\n' << '\n';

  // Reading the error also clears it, so nothing left from the setup is blamed on the calls below.
  al.alGetError();
  for (std::size_t s = 0; s < slots; ++s) {
    al.alGenBuffers(1, &buffer_ids[s]);
    al.alGenSources(1, &source_ids[s]);
  }
  const float zero[3] = {};
  // The first three numbers face the listener along -z, the last three put up along +y.
  const float orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
  al.alListenerfv(AL_POSITION, zero);
  al.alListenerfv(AL_VELOCITY, zero);
  al.alListenerfv(AL_ORIENTATION, orientation);
  has_sound = 1;
  sound_started = 1;
  return 1;
}

void soun_class::SOUND_done()
{
  if (has_sound == 0) return;
  SOUND_stop_all();
  for (std::size_t s = 0; s < slots; ++s) {
    // The source goes first, since OpenAL refuses to delete a buffer that is still attached to a
    // source.
    al.alDeleteSources(1, &source_ids[s]);
    al.alDeleteBuffers(1, &buffer_ids[s]);
  }
  has_sound = 0;
  sound_started = 0;
}
