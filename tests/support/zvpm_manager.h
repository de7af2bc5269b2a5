#pragma once
// Loads the plug-in manager library built into the install folder, once per
// test process, so tests reach data references through the real manager.
// Header-only: ZV_INSTALL_DIR is defined for the test executables only.
#include <tuple>

#include <gtest/gtest.h>

#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_loader.h"

inline auto zvpm_globals()
{
  return std::tie(zvpmInitializePlugins, zvpmShutdownPlugins, zvpmDoDrawingHook, zvpmMouseClickHook,
                  zvpmKeyPressHook, zvpmCursorHook, zvpmScrollWheelHook, zvpmEventHook, zvpmCameraHook,
                  zvpmMenuHook, zvpmCheckMenuHook, zvpmMenuItemEnabledHook, zvpmGetNumberPlanesToHandle,
                  zvpmUpdatePlaneNameAndPath, zvpmCommandHook, zvpmRegisterDataAccessor,
                  zvpmUnregisterDataAccessor, zvpmFindDataRef, zvpmCanWriteDataRef, zvpmIsDataRefGood,
                  zvpmGetDataRefTypes, zvpmGetDatai, zvpmSetDatai, zvpmGetDataf, zvpmSetDataf, zvpmGetDatad,
                  zvpmSetDatad, zvpmGetDatavi, zvpmSetDatavi, zvpmGetDatavf, zvpmSetDatavf, zvpmGetDatab,
                  zvpmSetDatab, zvpmFindPluginBySignature, zvpmSendMessageToPlugin);
}

template <class... T>
std::tuple<T...> zvpm_values(const std::tuple<T&...>& refs)
{
  return refs;
}

// Puts the entry-point globals back as they were, so tests that run later
// in the same process see the stand-ins they expect.
class zvpm_globals_guard {
 public:
  zvpm_globals_guard() : saved_(zvpm_values(zvpm_globals())) {}
  ~zvpm_globals_guard() { zvpm_globals() = saved_; }
  zvpm_globals_guard(const zvpm_globals_guard&) = delete;
  zvpm_globals_guard& operator=(const zvpm_globals_guard&) = delete;

 private:
  decltype(zvpm_values(zvpm_globals())) saved_;
};

// Binds the globals to the manager for the life of the object.
class zvpm_manager_loaded {
 public:
  zvpm_manager_loaded() { ZVPInitializePlugins(ZV_INSTALL_DIR "/"); }
  bool loaded() const { return zvpmDLL != nullptr; }

 private:
  zvpm_globals_guard guard_;
};

// Unregisters on destruction, so tests may reuse names within one process.
class scoped_dataref {
 public:
  explicit scoped_dataref(zvpm_dataref h) : handle(h) {}
  ~scoped_dataref() { zvpmUnregisterDataAccessor(handle); }
  scoped_dataref(const scoped_dataref&) = delete;
  scoped_dataref& operator=(const scoped_dataref&) = delete;

  zvpm_dataref handle;
};

// An int and a float reference backed by variables; the reference constant
// is the variable's address.
inline int test_get_int(void* ref) { return *static_cast<int*>(ref); }
inline void test_set_int(void* ref, int v) { *static_cast<int*>(ref) = v; }
inline float test_get_float(void* ref) { return *static_cast<float*>(ref); }
inline void test_set_float(void* ref, float v) { *static_cast<float*>(ref) = v; }

inline zvpm_dataref register_int(const char* name, int* target)
{
  return zvpmRegisterDataAccessor(name, zvpm_type_int, 1, test_get_int, test_set_int, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, target, target);
}

inline zvpm_dataref register_float(const char* name, float* target)
{
  return zvpmRegisterDataAccessor(name, zvpm_type_float, 1, nullptr, nullptr, test_get_float,
                                  test_set_float, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, target, target);
}
