#pragma once
// OpenAL bound at run time: the simulator does not link against it, so a
// machine without the library runs silent. Every OpenAL call of the program
// goes through the table `al`, filled once by init_AL.
#include <AL/al.h>
#include <AL/alc.h>

// The 89 OpenAL 1.1 entry points in lookup order.
#define ZV_AL_ENTRY_POINTS(X)                                                                                \
  X(alEnable) X(alDisable) X(alIsEnabled) X(alGetString) X(alGetBooleanv) X(alGetIntegerv) X(alGetFloatv)   \
  X(alGetDoublev) X(alGetBoolean) X(alGetInteger) X(alGetFloat) X(alGetDouble) X(alGetError)                \
  X(alIsExtensionPresent) X(alGetProcAddress) X(alGetEnumValue)                                             \
  X(alListenerf) X(alListener3f) X(alListenerfv) X(alListeneri) X(alListener3i) X(alListeneriv)             \
  X(alGetListenerf) X(alGetListener3f) X(alGetListenerfv) X(alGetListeneri) X(alGetListener3i)              \
  X(alGetListeneriv)                                                                                        \
  X(alGenSources) X(alDeleteSources) X(alIsSource) X(alSourcef) X(alSource3f) X(alSourcefv) X(alSourcei)   \
  X(alGetSourcef) X(alGetSource3f) X(alGetSourcefv) X(alGetSourcei) X(alSourcePlayv) X(alSourceStopv)      \
  X(alSourceRewindv) X(alSourcePausev) X(alSourcePlay) X(alSourceStop) X(alSourceRewind) X(alSourcePause)  \
  X(alSourceQueueBuffers) X(alSourceUnqueueBuffers)                                                         \
  X(alGenBuffers) X(alDeleteBuffers) X(alIsBuffer) X(alBufferData) X(alBufferf) X(alBuffer3f)             \
  X(alBufferfv) X(alBufferi) X(alBuffer3i) X(alBufferiv) X(alGetBufferf) X(alGetBuffer3f)                 \
  X(alGetBufferfv) X(alGetBufferi) X(alGetBuffer3i) X(alGetBufferiv)                                        \
  X(alDopplerFactor) X(alDopplerVelocity) X(alSpeedOfSound) X(alDistanceModel)                              \
  X(alcCreateContext) X(alcMakeContextCurrent) X(alcProcessContext) X(alcSuspendContext)                    \
  X(alcDestroyContext) X(alcGetCurrentContext) X(alcGetContextsDevice) X(alcOpenDevice) X(alcCloseDevice)  \
  X(alcGetError) X(alcIsExtensionPresent) X(alcGetProcAddress) X(alcGetEnumValue) X(alcGetString)          \
  X(alcGetIntegerv) X(alcCaptureOpenDevice) X(alcCaptureCloseDevice) X(alcCaptureStart)                    \
  X(alcCaptureStop) X(alcCaptureSamples)

inline constexpr int al_entry_point_count = 89;

// One pointer per entry point, named and typed as the OpenAL function. They
// live in a struct rather than as globals so that no symbol of ours can
// stand in for the library's own when it is loaded with global visibility.
struct al_table {
#define ZV_AL_POINTER(name) decltype(&::name) name = nullptr;
  ZV_AL_ENTRY_POINTS(ZV_AL_POINTER)
#undef ZV_AL_POINTER
};

extern al_table al;

// Library names tried in order, closed by a null entry.
extern const char* const kPaths[];

// 0 when the library opened and every entry point was found, 1 when no
// library of kPaths opened, 2 when an entry point is missing (the ones
// looked up before it keep their addresses). Logs what failed.
int init_AL();
// The same with another list of library names, for the tests.
int init_AL_from(const char* const* paths);
