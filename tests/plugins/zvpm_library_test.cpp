// The plug-in manager library as built into the install folder, reached
// through the simulator's entry-point globals.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "support/zvpm_manager.h"

namespace {

// Stands behind an array data reference and records which calls get through the library's range
// checks.
struct array_probe {
  std::vector<int> offsets;
  int get_calls = 0;
};

// Each element is filled with its own array index, so the values read back prove that the offset
// arrived intact.
int probe_get_ints(void* ref, int* values, int offset, int count)
{
  auto* p = static_cast<array_probe*>(ref);
  ++p->get_calls;
  for (int i = 0; i < count; ++i) values[i] = offset + i;
  return count;
}

void probe_set_ints(void* ref, int*, int offset, int)
{
  static_cast<array_probe*>(ref)->offsets.push_back(offset);
}

TEST(ZvpmLibrary, LoadingBindsBothLibrariesAndTheEntryPoints)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  EXPECT_NE(widgetDLL, nullptr);
  EXPECT_NE(zvpmInitializePlugins, nullptr);
  EXPECT_NE(zvpmShutdownPlugins, nullptr);
  // The bound global must be the very function the library exports under that name.
  EXPECT_EQ(ZVFindSymbol(zvpmDLL, "ZVPMFindDataRef"), reinterpret_cast<void*>(zvpmFindDataRef));
  EXPECT_EQ(zvpmFindPluginBySignature("zarvexsdk.examples.privatecommands"), -1);
  EXPECT_EQ(ZVPEventHook(12, 0.0f, 0.0f, 0, 0), 1);
  // A null library handle finds nothing.
  EXPECT_EQ(ZVFindSymbol(nullptr, "ZVPMFindDataRef"), nullptr);
}

TEST(ZvpmLibrary, ReadsAndWritesReachTheAccessorsWithTheirRefcons)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  int i = 7;
  float f = 1.5f;
  // The handles are declared after the variables they expose, so they are destroyed first and no
  // accessor outlives its variable.
  scoped_dataref ri(register_int("test/lib/int", &i));
  scoped_dataref rf(register_float("test/lib/float", &f));
  ASSERT_NE(ri.handle, nullptr);
  ASSERT_NE(rf.handle, nullptr);

  EXPECT_EQ(zvpmFindDataRef("test/lib/int"), ri.handle);
  EXPECT_EQ(zvpmGetDataRefTypes(rf.handle), zvpm_type_float);
  EXPECT_EQ(zvpmCanWriteDataRef(ri.handle), 1);
  EXPECT_EQ(zvpmIsDataRefGood(ri.handle), 1);

  EXPECT_EQ(zvpmGetDatai(ri.handle), 7);
  zvpmSetDatai(ri.handle, -3);
  EXPECT_EQ(i, -3);
  zvpmSetDataf(rf.handle, 2.25f);
  EXPECT_EQ(zvpmGetDataf(rf.handle), 2.25f);
}

TEST(ZvpmLibrary, WrongTypesUnknownNamesAndForeignHandlesDoNothing)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  int i = 7;
  scoped_dataref ri(register_int("test/lib/typed", &i));

  // Types are not converted: a float or double write to an int reference is dropped, and a float
  // read of it gives 0.
  zvpmSetDataf(ri.handle, 9.0f);
  zvpmSetDatad(ri.handle, 9.0);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(zvpmGetDataf(ri.handle), 0.0f);
  int buf[2] = {};
  EXPECT_EQ(zvpmGetDatavi(ri.handle, buf, 0, 2), 0);

  EXPECT_EQ(zvpmFindDataRef("test/lib/nothing"), nullptr);
  EXPECT_EQ(zvpmFindDataRef(nullptr), nullptr);
  // The address of a local variable was never handed out as a handle. Its value staying 0 after
  // the write shows that the library did not write through it.
  int not_a_handle = 0;
  EXPECT_EQ(zvpmGetDatai(&not_a_handle), 0);
  zvpmSetDatai(&not_a_handle, 5);
  EXPECT_EQ(not_a_handle, 0);
  EXPECT_EQ(zvpmIsDataRefGood(&not_a_handle), 0);
  EXPECT_EQ(zvpmUnregisterDataAccessor(&not_a_handle), 0);
}

TEST(ZvpmLibrary, ANameIsHeldByOneOwnerUntilUnregistered)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  int a = 1, b = 2;
  // Held as a bare handle because the test unregisters it by hand halfway through.
  zvpm_dataref first = register_int("test/lib/owned", &a);
  ASSERT_NE(first, nullptr);
  // A second registration of a held name is refused with null, and the first owner keeps
  // answering.
  EXPECT_EQ(register_int("test/lib/owned", &b), nullptr);
  EXPECT_EQ(zvpmGetDatai(first), 1);

  EXPECT_EQ(zvpmUnregisterDataAccessor(first), 1);
  EXPECT_EQ(zvpmIsDataRefGood(first), 0);
  EXPECT_EQ(zvpmFindDataRef("test/lib/owned"), nullptr);
  // A write through the stale handle must not reach the old owner's variable.
  zvpmSetDatai(first, 9);
  EXPECT_EQ(a, 1);

  scoped_dataref again(register_int("test/lib/owned", &b));
  ASSERT_NE(again.handle, nullptr);
  EXPECT_EQ(zvpmGetDatai(again.handle), 2);
}

TEST(ZvpmLibrary, HandlesNextToARealOneNameNothing)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  int i = 3;
  scoped_dataref ri(register_int("test/lib/last", &i));
  const auto h = reinterpret_cast<std::uintptr_t>(ri.handle);
  // Values close to a real handle, its double, and a small constant. None was handed out, so each
  // must be refused.
  for (std::uintptr_t forged : {h + 1, h - 1, h + 16, h + 160, h << 1, std::uintptr_t{0x5}})
    EXPECT_EQ(zvpmIsDataRefGood(reinterpret_cast<zvpm_dataref>(forged)), 0) << forged;
}

TEST(ZvpmLibrary, ReadersOnOtherThreadsSurviveUnregistrationAndReregistration)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  int value = 4;
  zvpm_dataref h = register_int("test/lib/busy", &value);
  ASSERT_NE(h, nullptr);
  std::atomic<bool> stop{false};
  std::atomic<int> wrong{0};
  std::vector<std::thread> readers;
  for (int r = 0; r < 3; ++r)
    readers.emplace_back([&] {
      while (!stop) {
        const int v = zvpmGetDatai(h);
        // A read gives 4 while the name is registered and 0 in the gap between unregistering and
        // registering again. Anything else means a reader saw a half-changed entry.
        if (v != 0 && v != 4) ++wrong;
      }
    });
  // Each round must give back the same handle. The readers keep using the h they captured, so with
  // a different one they would read only 0 and the test would prove little.
  for (int k = 0; k < 2000; ++k) {
    zvpmUnregisterDataAccessor(h);
    EXPECT_EQ(register_int("test/lib/busy", &value), h);
  }
  // The readers loop until this is set, so it must come before the joins.
  stop = true;
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(wrong.load(), 0);
  // The last round left the name registered to a local variable. It is removed only after the
  // readers have ended.
  zvpmUnregisterDataAccessor(h);
}

TEST(ZvpmLibrary, ImpossibleRangesNeverReachTheAccessor)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  array_probe probe;
  // The probe is passed as both the read and the write refcon, so getter and setter record into
  // the same object.
  scoped_dataref r(zvpmRegisterDataAccessor("test/lib/array", zvpm_type_int_array, 1, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr,
                                            probe_get_ints, probe_set_ints, nullptr, nullptr,
                                            nullptr, nullptr, &probe, &probe));
  int values[3] = {};
  // Offset 4 and count 3 read the elements 4, 5 and 6, so the last value is 6.
  EXPECT_EQ(zvpmGetDatavi(r.handle, values, 4, 3), 3);
  EXPECT_EQ(values[2], 6);

  // A negative offset, a null buffer and a range whose end passes the largest int all answer 0.
  // The call count below stays at 1, so the getter never saw them.
  EXPECT_EQ(zvpmGetDatavi(r.handle, values, -1, 1), 0);
  EXPECT_EQ(zvpmGetDatavi(r.handle, nullptr, 0, 1), 0);
  EXPECT_EQ(zvpmGetDatavi(r.handle, values, 0x7fffffff, 2), 0);
  // The negative offset and the empty count are dropped; only the write at offset 2 reaches the
  // setter.
  zvpmSetDatavi(r.handle, values, -1, 1);
  zvpmSetDatavi(r.handle, values, 0, 0);
  zvpmSetDatavi(r.handle, values, 2, 1);
  EXPECT_EQ(probe.get_calls, 1);
  EXPECT_EQ(probe.offsets, std::vector<int>{2});
}

TEST(ZvpmLibrary, AMissingLibraryEndsTheProgramWithTheSupportFileAlert)
{
  temp_dir dir;
  alert_catcher alerts;
  // A plain try block is used because the caught alert is examined. If loading returns normally,
  // FAIL ends the test.
  try {
    ZVPInitializePlugins(dir.str().c_str());
    FAIL() << "loading from an empty folder went on";
  } catch (const alert_catcher::fatal& f) {
    EXPECT_EQ(f.message.kind, t_exit);
    EXPECT_EQ(f.message.lines[0], "You are missing a required plugin support file:");
    EXPECT_EQ(f.message.lines[1], "Resources/plugins/ZVPM.so");
    EXPECT_EQ(f.message.lines[3], "Please re-run the installer or updater to get this file.");
  }
}

}  // namespace
