// The focus ring: Tab order, who takes which keys, and the key queues.
#include <gtest/gtest.h>

#include <vector>

#include "ui/focus_ring.h"
#include "ui/wins.h"

namespace {

constexpr int vk_tab = 9, vk_left = 37, vk_return = 13;
constexpr int flag_shift = 1, flag_down = 8, flag_up = 16;

class FocusRing : public ::testing::Test {
 protected:
  // The focus and wins outlive a test, so each test starts from a clean state with an ordinary
  // window number in cur_win.
  void SetUp() override
  {
    wins = wins_class{};
    wins.cur_win = 5;
    BTN_unfocus_any();
    q = key_queue{};
  }
  void TearDown() override
  {
    // Dispatch fills q without being passed it, so the ring remembers the queue given at
    // registration. Starting an empty ring drops that link before q is destroyed with the fixture.
    BTN_unfocus_any();
    BTN_begin_focus_ring();
    wins = wins_class{};
  }
  // One frame in which the window draws fields with these identifiers.
  void draw(const std::vector<int>& ids, int accept = 0x3F4)
  {
    BTN_begin_focus_ring();
    for (int id : ids) BTN_register_focus(id, q, accept, 0);
  }
  key_queue q;
};

TEST_F(FocusRing, TabFollowsDrawingOrderAndShiftTabWrapsBack)
{
  draw({101, 202, 303});
  // With nothing focused, Tab takes the first field, 101. Shift+Tab from there wraps to the last,
  // 303, and Tab wraps forward to 101 again.
  EXPECT_EQ(BTN_dispatch_to_focus(0, vk_tab, flag_down), 1);
  EXPECT_EQ(BTN_focused_id(), 101);
  EXPECT_EQ(BTN_dispatch_to_focus(0, vk_tab, flag_down | flag_shift), 1);
  EXPECT_EQ(BTN_focused_id(), 303);
  EXPECT_EQ(BTN_dispatch_to_focus(0, vk_tab, flag_down), 1);
  EXPECT_EQ(BTN_focused_id(), 101);
  EXPECT_EQ(q.ctr_slot, 0);  // Tab moved the focus, it was not queued
}

TEST_F(FocusRing, AlertBoxAndEmptyRingTakeNothing)
{
  draw({});
  EXPECT_EQ(BTN_dispatch_to_focus(0, vk_tab, flag_down), 0);
  draw({101});
  wins.cur_win = 994;
  EXPECT_EQ(BTN_dispatch_to_focus(0, vk_tab, flag_down), 0);
  EXPECT_EQ(BTN_focused_id(), 0);
}

TEST_F(FocusRing, KeysForTheFocusedFieldAreQueuedByKind)
{
  draw({101});
  BTN_focus_any();
  const struct {
    int ch, vkey, flags, taken;
  } keys[] = {
      {'a', 65, flag_down, 1},         {'7', 55, flag_down, 1}, {28, vk_left, flag_down, 1},
      {vk_return, vk_return, flag_down, 0},  // text fields leave Return to the window
      {'a', 65, flag_up, 1},           // releases are queued too; the field drops them
  };
  for (const auto& k : keys) EXPECT_EQ(BTN_dispatch_to_focus(k.ch, k.vkey, k.flags), k.taken) << k.ch;
  // Of the five keys Return is refused, which leaves four entries; the release of 'a' sits in slot
  // 3.
  ASSERT_EQ(q.ctr_slot, 4);
  EXPECT_EQ(q.char_slot[1], '7');
  EXPECT_EQ(q.id_slot[3], 101);

  std::vector<int> applied;
  draw({101});
  // The callback sees three of the four entries, because the release is filtered out before it is
  // called.
  BTN_take_queued_keys(q, 101, [&](int ch, int, int) { applied.push_back(ch); });
  EXPECT_EQ(applied, (std::vector<int>{'a', '7', 28}));
  EXPECT_EQ(q.ctr_slot, 4);  // the pass found live entries; the next one resets
  BTN_take_queued_keys(q, 101, [&](int, int, int) {});
  EXPECT_EQ(q.ctr_slot, 0);
}

TEST_F(FocusRing, NumberFieldsTakeDigitsAndArrowsOnly)
{
  // Under this mask a minus sign is accepted like a digit, while a letter is refused.
  draw({101}, 0xD0);
  BTN_focus_any();
  EXPECT_EQ(BTN_dispatch_to_focus('5', 53, flag_down), 1);
  EXPECT_EQ(BTN_dispatch_to_focus('-', 189, flag_down), 1);
  EXPECT_EQ(BTN_dispatch_to_focus('x', 88, flag_down), 0);
}

TEST_F(FocusRing, FullQueueDropsKeysWithoutWritingPastIt)
{
  draw({101});
  BTN_focus_any();
  // The ten keys beyond the capacity still return 1: they count as taken although they are not
  // stored.
  for (int i = 0; i < key_queue_capacity + 10; ++i) EXPECT_EQ(BTN_dispatch_to_focus('a', 65, flag_down), 1);
  EXPECT_EQ(q.ctr_slot, key_queue_capacity);
}

TEST_F(FocusRing, KeyForAFieldNoLongerDrawnClearsTheFocus)
{
  draw({101});
  BTN_focus_any();
  draw({202});
  // The focus is still on 101, but the last frame registered only 202. The key is refused and the
  // stale focus dropped, rather than the key going to 202.
  EXPECT_EQ(BTN_dispatch_to_focus('a', 65, flag_down), 0);
  EXPECT_EQ(BTN_focused_id(), 0);
  EXPECT_EQ(q.ctr_slot, 0);
  EXPECT_EQ(BTN_no_focus_yet(), 1);
  BTN_window_has_focus();
  EXPECT_EQ(BTN_no_focus_yet(), 0);
}

}  // namespace
