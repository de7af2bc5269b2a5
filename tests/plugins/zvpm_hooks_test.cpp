// The host callback table as the manager reads it: two header words, then
// one function pointer per slot at a fixed offset.
#include <cstring>

#include <gtest/gtest.h>

#include "plugins/zvp_command_calls.h"
#include "plugins/zvp_graphics_calls.h"
#include "plugins/zvp_navigation.h"
#include "plugins/zvp_query_calls.h"
#include "plugins/zvp_world_calls.h"
#include "plugins/zvpm_hooks.h"

namespace {

// Copies the bits of a function pointer of whatever signature into a void*, so that it can be
// compared with a table slot. This relies on both kinds of pointer having the same size.
template <class F>
void* slot_address(F f)
{
  void* p = nullptr;
  std::memcpy(&p, &f, sizeof p);
  return p;
}

// Reads the table by byte offset, as the manager does, and not by member name. With 8-byte
// pointers, slot 2 lies 16 bytes past the header.
void* slot_at(int slot)
{
  void* p = nullptr;
  std::memcpy(&p, reinterpret_cast<const unsigned char*>(&zvpmHooks) + zvpm_hooks_header + slot * sizeof(void*),
              sizeof p);
  return p;
}

TEST(ZvpmHooks, TheTableHoldsItsVersionSizeAndEverySlotInOrder)
{
  ZVP_fill_hooks();
  std::int32_t header[2];
  std::memcpy(header, &zvpmHooks, sizeof header);
  EXPECT_EQ(header[0], 10);
  EXPECT_EQ(header[1], static_cast<std::int32_t>(zvpm_hooks_header + zvpm_hooks_slots * sizeof(void*)));
  for (int slot = 0; slot < zvpm_hooks_slots; ++slot) EXPECT_NE(slot_at(slot), nullptr) << slot;
  // ZVFindSymbol also has a form that takes a library handle. The type of this pointer picks the
  // form with one argument, which is the one slot 59 must hold.
  void* (*find_symbol)(const char*) = ZVFindSymbol;
  const struct {
    int slot;
    void* function;
  } cases[] = {
      {0, slot_address(ZVGetScreenSize)},      {2, slot_address(ZVSetGraphicsState)},
      {12, slot_address(ZVGetElapsedTime)},    {34, slot_address(ZVGetFirstNavAid)},
      {50, slot_address(ZVGetGPSDestination)}, {53, slot_address(ZVFindCreateCommand)},
      {58, slot_address(ZVProbeY)},            {59, slot_address(find_symbol)},
      {62, slot_address(ZVLoadObject)},        {68, slot_address(ZVLoadObjectAsync)},
  };
  for (const auto& c : cases) EXPECT_EQ(slot_at(c.slot), c.function) << c.slot;
}

TEST(ZvpmHooks, FontQueriesAnswerForTheFixedAndProportionalFonts)
{
  // digits starts at 5 so that the 0 expected below proves it was written.
  int w = 0, h = 0, digits = 5;
  ZVGetFontDimensions(0, &w, &h, &digits);
  EXPECT_EQ(w, 6);
  EXPECT_EQ(h, 10);
  EXPECT_EQ(digits, 0);
  // Outputs the caller does not want may be null.
  ZVGetFontDimensions(18, &w, nullptr, nullptr);
  EXPECT_EQ(w, 10);
  // Three characters of the fixed font, 6 wide each, make 18.
  EXPECT_EQ(ZVMeasureString(0, "abc", 3), 18.0f);
  EXPECT_EQ(ZVGetTexture(3), 0);
}

}  // namespace
