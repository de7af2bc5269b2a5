// The panel editor's widget toolkit without drawing: how the root hands a
// press, its drags and its release to one widget, how drags find their drop
// targets, and how the packer lays out its children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmnd/cmnd.h"
#include "panel_editor/zav_panel_cmnds.h"
#include "panel_editor/zav_panel_containers.h"
#include "panel_editor/zav_panel_controls.h"
#include "sim/xtim.h"
#include "panel_editor/zav_panel_scrolling.h"
#include "panel_editor/zav_panel_widgets.h"
#include "shell/shell_globals.h"
#include "support/gl_2d_fixture.h"

namespace {

// One log shared by all probes and drag data, so a test can check the order of calls across
// widgets and not just within one. SetUp empties it for each test.
std::vector<std::string> g_log;

// A leaf of fixed minimum size that logs what reaches it.
class probe : public pnl_child_widget {
 public:
  // takes is what click_down returns, nonzero meaning the press is kept; accepts is the answer to
  // every drag call, zero meaning refusal.
  probe(const std::string& n, pnl_widget* p, float w = 10, float h = 10, int takes = 1, float accepts = 0)
      : pnl_child_widget(p), name(n), mw(w), mh(h), takes_press(takes), acceptance(accepts)
  {
  }
  void draw(const float*, const float*) override { g_log.push_back(name + ".draw"); }
  int click_down(const float* b, float, float, int) override
  {
    g_log.push_back(name + ".down");
    std::copy(b, b + 4, last);
    // The drag is started from inside the press, while the root is still dispatching it, which is
    // how the drag tests get one going.
    if (starts_drag != nullptr) pnl_do_drag(starts_drag);
    return takes_press;
  }
  void click_drag(const float*, float, float, int) override { g_log.push_back(name + ".drag"); }
  void click_up(const float*, float, float, int) override { g_log.push_back(name + ".up"); }
  int scroll_wheel(const float*, float, float, int clicks) override
  {
    // The step count goes into the log entry, so two steps in one call can be told from two calls
    // of one step.
    g_log.push_back(name + ".wheel" + std::to_string(clicks));
    return takes_wheel;
  }
  void minimum_size(float& w, float& h) override
  {
    w = mw;
    h = mh;
  }
  float drag_enter(const float*, float, float, pnl_drag_data*) override
  {
    g_log.push_back(name + ".enter");
    return acceptance;
  }
  float drag_within(const float*, float, float, pnl_drag_data*) override
  {
    g_log.push_back(name + ".within");
    return acceptance;
  }
  void drag_leave(const float*, float, float, pnl_drag_data*) override { g_log.push_back(name + ".leave"); }
  float drag_drop(const float*, float, float, pnl_drag_data*) override
  {
    g_log.push_back(name + ".drop");
    return acceptance;
  }
  std::string name;
  float mw, mh;
  int takes_press;
  float acceptance;
  int takes_wheel = 0;
  pnl_drag_data* starts_drag = nullptr;
  float last[4] = {};
};

class probe_drag : public pnl_drag_data {
 public:
  void accept() override { g_log.push_back("data.accept"); }
  void reject() override { g_log.push_back("data.reject"); }
  // The last argument is logged as a whole number, which shows the acceptance of the target under
  // the mouse: "data.draw2" over a probe that answers 2.
  void draw(float, float, float a) override { g_log.push_back("data.draw" + std::to_string(static_cast<int>(a))); }
  // Logs only and frees nothing, because the tests keep their drag data on the stack.
  void destroy() override { g_log.push_back("data.destroy"); }
};

class PanelToolkit : public ::testing::Test {
 protected:
  void SetUp() override
  {
    mnw = mnw_record{};
    // Popup focus is global state; it is cleared before and after each test so that no test
    // inherits a popup whose widget is gone.
    pnl_reset_popup_focus();
    g_log.clear();
  }
  void TearDown() override { pnl_reset_popup_focus(); }

  // One frame with the mouse at (x, y) and the button's events of the frame.
  void frame(float x, float y, bool down, bool up, bool held)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_went_down = down;
    mnw.mouse_went_up = up;
    mnw.mouse_is_down = held;
    root.draw_loop();
  }
  // The events of the log but the drawing.
  std::vector<std::string> events() const
  {
    std::vector<std::string> out;
    // Widget drawing happens in every frame and would drown the events, but the drag data's draws
    // stay in because they carry the acceptance.
    for (const auto& e : g_log)
      if (e.find(".draw") == std::string::npos || e.rfind("data.", 0) == 0) out.push_back(e);
    return out;
  }

  // The outermost packer, without a parent. It is declared before root, which takes its address,
  // and the probes of a test join it by naming it as their parent.
  pnl_packer top{"", bkgnd_frame, nullptr};
  pnl_root root{&top};
  const float rect[4] = {0, 0, 200, 100};
  // Called by the tests after their widgets exist and are packed, and before the first frame.
  void layout() { root.set_hierarchy(&top, rect); }
};

using strings = std::vector<std::string>;

TEST_F(PanelToolkit, ARefusedPressBubblesToTheParentAndNothingIsCapturedWhenAllRefuse)
{
  pnl_packer inner("", bkgnd_frame, &top);
  probe leaf("leaf", &inner, 10, 10, 0);
  layout();
  // The leaf returns 0 and neither packer takes the press, so no widget is captured, and the later
  // drag and release frames have nobody to go to.
  frame(50, 50, true, false, true);
  EXPECT_EQ(events(), (strings{"leaf.down"}));
  EXPECT_EQ(root.captured, nullptr);
  frame(60, 50, false, false, true);
  frame(60, 50, false, true, false);
  EXPECT_EQ(events(), (strings{"leaf.down"}));
}

TEST_F(PanelToolkit, TheCapturedWidgetGetsEveryDragAndTheReleaseWhereverTheMouseGoes)
{
  probe a("a", &top);
  layout();
  frame(10, 10, true, false, true);
  // Both later points lie outside the 200 by 100 rectangle, so only the capture can bring these
  // events to the probe.
  frame(500, -40, false, false, true);
  frame(900, 900, false, true, false);
  EXPECT_EQ(events(), (strings{"a.down", "a.drag", "a.up"}));
  EXPECT_EQ(root.captured, nullptr);
}

TEST_F(PanelToolkit, APressAndAReleaseInOneFrameDispatchOnlyThePress)
{
  probe a("a", &top);
  layout();
  // The press wins the frame: the release is not delivered, and the probe is still captured
  // afterwards.
  frame(10, 10, true, true, false);
  EXPECT_EQ(events(), (strings{"a.down"}));
  EXPECT_EQ(root.captured, &a);
}

TEST_F(PanelToolkit, TheFirstChildUnderTheMouseIsAskedFirst)
{
  // Both fill the packer; the earlier one wins.
  probe a("a", &top), b("b", &top);
  layout();
  frame(10, 10, true, false, true);
  EXPECT_EQ(root.captured, &a);
}

TEST_F(PanelToolkit, APopupIsOfferedEveryPressFirstAndIsDrawnLast)
{
  pnl_packer pane("", bkgnd_frame, &top);
  probe under("under", &pane);
  probe pop("pop", &top, 10, 10, 1);
  top.set_pack_position(1, pnl_packer::side_left);
  layout();
  pnl_take_popup_focus(&pop);
  frame(150, 90, false, false, false);  // focus takes effect at the frame's end
  // Drops the draws of the first frame. The full log is compared below instead of events(),
  // because the drawing order is part of what is tested.
  g_log.clear();
  frame(150, 90, true, false, true);  // far outside the popup's 10 x 100 strip
  EXPECT_EQ(root.captured, &pop);
  EXPECT_EQ(g_log, (strings{"pop.down", "under.draw", "pop.draw"}));
}

TEST_F(PanelToolkit, ADragGoesFromTargetToTargetAndEndsWithTheDropAndDestroy)
{
  probe_drag data;
  // src takes the press but refuses drops with 0; dst refuses presses and accepts with 2. With src
  // 100 wide at the left, x = 50 is over src and x = 150 over dst.
  probe src("src", &top, 100, 10, 1, 0), dst("dst", &top, 100, 10, 0, 2);
  top.set_pack_position(0, pnl_packer::side_left);
  src.starts_drag = &data;
  layout();
  frame(50, 50, true, false, true);
  frame(50, 50, false, false, true);
  frame(150, 50, false, false, true);
  frame(150, 50, false, false, true);
  frame(150, 50, false, true, false);
  // A refusing target is still entered and left. The first frame over a target gives enter and
  // later ones within. Once the drag has begun, src gets no click_drag or click_up, and the frame
  // of the release no longer draws the data.
  EXPECT_EQ(events(), (strings{"src.down", "data.draw0", "src.enter", "data.draw0", "src.leave", "dst.enter",
                               "data.draw2", "dst.within", "data.draw2", "dst.drop", "data.accept",
                               "data.destroy"}));
  EXPECT_EQ(root.drag, nullptr);
}

TEST_F(PanelToolkit, ADragEndsWithOnlyDestroyOutsideTheRootAndWithLeaveOverARefusingTarget)
{
  struct kase {
    float end_x;
    strings tail;
  };
  // src fills the whole rectangle here, so 500 is outside the root and 50 is over src, which
  // refuses. Neither ending calls accept or reject on the data.
  for (const kase& k : {kase{500, {"data.destroy"}}, kase{50, {"src.leave", "data.destroy"}}}) {
    g_log.clear();
    probe_drag data;
    probe src("src", &top, 100, 10, 1, 0);
    src.starts_drag = &data;
    layout();
    frame(50, 50, true, false, true);
    frame(k.end_x, 50, false, false, true);
    // Cleared after the held frame, so only what the release itself causes is compared.
    g_log.clear();
    frame(k.end_x, 50, false, true, false);
    EXPECT_EQ(events(), k.tail) << k.end_x;
    // The probe dies at the end of each pass while top lives on. Its entry is removed from both
    // lists together, so the next pass starts with no stale child and the new probe gets index 0.
    top.children.clear();
    top.sides.clear();
  }
}

TEST_F(PanelToolkit, WheelStepsOfAFrameArriveAsOneCallAndAreConsumedEvenWhenNobodyTakesThem)
{
  probe a("a", &top);
  layout();
  // The probe's takes_wheel is 0, so the steps are refused, yet the count must be back at zero or
  // they would arrive again in the next frame.
  mnw.wheel_count = -2;
  frame(10, 10, false, false, false);
  EXPECT_EQ(events(), (strings{"a.wheel-2"}));
  EXPECT_EQ(mnw.wheel_count, 0);
}

TEST_F(PanelToolkit, APackerCutsStripsFromTheCavityInChildOrder)
{
  // Declaration order is child order and decides the strips: l is cut first and gets the full
  // height, so t starts at x = 30. The centred c cuts nothing away, and f still receives the whole
  // remaining cavity.
  probe l("l", &top, 30, 5), t("t", &top, 7, 20), c("c", &top, 10, 10), f("f", &top, 1, 1);
  top.set_pack_position(0, pnl_packer::side_left);
  top.set_pack_position(1, pnl_packer::side_top);
  top.set_pack_position(2, pnl_packer::side_center);
  struct kase {
    int index;
    float r[4];
  };
  const kase cases[] = {
      {0, {0, 0, 30, 100}},   // full height at the left
      {1, {30, 80, 200, 100}},  // what is left of the top
      {2, {110, 35, 120, 45}},  // centred in the remaining cavity, floored
      {3, {30, 0, 200, 80}},  // the rest
  };
  for (const kase& k : cases) {
    float r[4];
    top.compute_child_area(rect, k.index, r);
    EXPECT_EQ((std::vector<float>(r, r + 4)), (std::vector<float>(k.r, k.r + 4))) << k.index;
  }
  float w, h;
  top.minimum_size(w, h);
  // Left adds 30 across and raises the height to 5; top adds 20 up; the
  // centre raises nothing further; the fill adds 1 each way.
  EXPECT_EQ(w, 31);
  EXPECT_EQ(h, 26);
}

TEST_F(PanelToolkit, AClosedDisclosureGivesItsChildrenNoRoomAndAnOpenOneStacksThemUpward)
{
  int open = 1;
  pnl_disclosure d("", "", bkgnd_horizontal, &open, nullptr);
  probe a("a", &d, 50, 20), b("b", &d, 80, 30);
  const float box[4] = {0, 0, 100, 100};
  float r[4];
  d.compute_child_area(box, 1, r);
  // Child a takes 0 to 20 from the bottom and b the next 30. Widths are not added up: the minimum
  // is the wider child's 80, while the heights sum to 50.
  EXPECT_EQ((std::vector<float>(r, r + 4)), (std::vector<float>{0, 20, 100, 50}));
  float w, h;
  d.minimum_size(w, h);
  EXPECT_EQ(w, 80);
  EXPECT_EQ(h, 50);
  open = 0;
  d.compute_child_area(box, 0, r);
  // Closed, a child keeps the width but gets an empty strip 17 below the top.
  EXPECT_EQ((std::vector<float>(r, r + 4)), (std::vector<float>{0, 83, 100, 83}));
  d.minimum_size(w, h);
  EXPECT_EQ(h, 0);
}

}  // namespace

namespace {

TEST_F(PanelToolkit, AScrollerClampsItsOffsetsAndZoomsAboutTheMouse)
{
  pnl_scroller sc("", bkgnd_frame, 0, nullptr);
  probe content("content", &sc, 100, 500);
  const float view[4] = {0, 0, 200, 200};
  float r[4];
  sc.compute_child_area(view, 0, r);
  // 500 of content in a view of 200 leaves 300 to scroll. scroll_y counts down from the top while
  // get_value counts up from the bottom, so the two add up to the range: 10 and 290.
  EXPECT_EQ(sc.get_range(1), 300);
  EXPECT_EQ(sc.get_value(1), 300);  // the top of the content is in view
  EXPECT_EQ(r[3], 200);
  sc.scroll_wheel(view, 10, 10, -1);
  EXPECT_EQ(sc.scroll_y, 10);
  EXPECT_EQ(sc.get_value(1), 290);
  sc.scroll_by(0, -1000);
  EXPECT_EQ(sc.scroll_y, 300);

  pnl_scroller zoomed("", bkgnd_frame, 1, nullptr);
  probe wide("wide", &zoomed, 2000, 100);
  zoomed.compute_child_area(view, 0, r);
  zoomed.scroll_wheel(view, 100, 50, 1);
  EXPECT_EQ(zoomed.zoom_index, 5);
  // The point under the mouse stays put: content at x = 100 moves to 140 at a zoom of 1.4, so the
  // offset becomes 40. The content is 2000 wide, so this offset is not clamped.
  EXPECT_FLOAT_EQ(zoomed.scroll_x, 100 * 1.4f - 100);
  zoomed.zoom_index = 10;
  zoomed.scroll_wheel(view, 100, 50, 3);
  EXPECT_EQ(zoomed.zoom_index, 10);
  // The first scroller was made with zooming off and refuses the step.
  EXPECT_EQ(sc.zoom_by(1), 0);
}

// The splitter reads its divider's size from its image.
class PanelToolkitImages : public gl_2d_test {
 protected:
  void SetUp() override
  {
    // Opens the GL surface first, since the widgets of these tests load images.
    open(64, 64);
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    mnw = mnw_record{};
  }
  void TearDown() override
  {
    // The toolkit lets go of its images before the unused textures are purged, and both come
    // before the base class's TearDown.
    pnl_release_resources();
    tman.purge_unused_texes();
    gl_2d_test::TearDown();
  }
};

TEST_F(PanelToolkitImages, ASplitterClampsItsDividerAndTheLowerBoundWins)
{
  float split = 500;
  int show = 1;
  pnl_splitter_widget s(0, nullptr, &show, &split, nullptr);
  EXPECT_EQ(s.divider, 5);
  probe a("a", &s, 10, 10), b("b", &s, 10, 10);
  s.set_limits(150, 400, 150, 99999);
  const float box[4] = {0, 0, 1000, 100};
  float r[4];
  s.compute_child_area(box, 1, r);
  // Asking for a child's area also writes the clamped position back through the pointer. Pane 1
  // may be at most 400 wide, and pane 2 starts after the 5 pixel divider at 405.
  EXPECT_EQ(split, 400);
  EXPECT_EQ(r[0], 405);
  const float small[4] = {0, 0, 200, 100};
  s.sanitize(small);
  // In 200 pixels pane 2's minimum would need a split of 200 - 5 - 150 = 45 or less, but pane 1's
  // minimum of 150 is applied over it.
  EXPECT_EQ(split, 150);  // pane 2 loses its minimum
  show = 0;
  s.compute_child_area(box, 0, r);
  EXPECT_EQ(r[2], 1000);  // the one pane left takes it all
}

}  // namespace

namespace {

// A scroll source of fixed page, range and value.
struct fixed_src : scrollbar_src {
  float page = 200, range = 0, value = 0;
  float get_page(int) override { return page; }
  float get_value(int) override { return value; }
  float get_range(int) override { return range; }
  // Stores the value unclamped, so any limit seen in the test comes from the scrollbar.
  void set_value(int, float v) override { value = v; }
};

TEST_F(PanelToolkitImages, AScrollbarsThumbGrowsInWholeStepsAndItsPartsStepTheValue)
{
  fixed_src src;
  pnl_scrollbar bar(1, &src, 1, nullptr);
  ASSERT_EQ(bar.arrow_len, 12);
  ASSERT_EQ(bar.thumb_min, 30);
  const float b[4] = {0, 0, 12, 200};
  float s[4];
  src.range = 1800;
  ASSERT_TRUE(bar.get_splits(b, s));
  // The track is 200 less two arrows of 12, or 176, and the thumb's share is 176 * 200 / 2000 =
  // 17.6.
  EXPECT_EQ(s[2] - s[1], 30);  // 17.6 truncated, raised to the image's length
  src.range = 100;
  bar.get_splits(b, s);
  EXPECT_EQ(s[2] - s[1], 110);  // 117.3 truncated, stepped down by tens
  src.range = 500;
  src.value = 250;
  bar.get_splits(b, s);
  bar.click_down(b, 5, s[0], 0);  // exactly on the arrow's edge: the arrow
  EXPECT_EQ(bar.part, 0);
  EXPECT_EQ(src.value, 230);  // a tenth of a page
  // The thumb moved with the value, so the splits are read again; one pixel below s[1] is then the
  // track under the thumb.
  bar.get_splits(b, s);
  bar.click_down(b, 5, s[1] - 1, 0);
  EXPECT_EQ(bar.part, 1);
  EXPECT_EQ(src.value, 30);  // a page
  src.range = 0;
  bar.click_down(b, 5, 100, 0);
  EXPECT_EQ(src.value, 0);
}

TEST_F(PanelToolkit, ATabSendsItsMessageOnceBeforeTheSelectorChanges)
{
  // The listener captures nothing, so its results go to statics, and it reaches the selector
  // through the data pointer.
  static int seen_selector = -1, messages = 0;
  int selector = 0;
  auto listener = [](pnl_message_t m, void* data) {
    if (m != pnl_msg_picker_mode_changed) return;
    ++messages;
    seen_selector = *static_cast<int*>(data);
  };
  pnl_register_notify(listener, &selector);
  pnl_tab_button generic("Generic", "tab.png", &selector, 1, pnl_msg_picker_mode_changed, nullptr, "");
  const float b[4] = {0, 0, 50, 18};
  generic.click_down(b, 5, 5, 0);
  generic.click_down(b, 5, 5, 0);
  EXPECT_EQ(selector, 1);
  EXPECT_EQ(messages, 1);
  // The listener saw 0, so the message goes out while the old tab is still selected. The second
  // click finds the tab already selected and sends nothing.
  EXPECT_EQ(seen_selector, 0);
  // The selector is a local, so the listener must be removed with the same pair before it goes out
  // of scope.
  pnl_unregister_notify(listener, &selector);
}

TEST_F(PanelToolkit, AHeldCommandButtonSpeedsUpAndPausesOutsideItself)
{
  pnl_command_button button(cmnd_pan_selall, "", nullptr, "");
  const float b[4] = {0, 0, 20, 20};
  xtim.frame_period = 0.1f;
  ASSERT_TRUE(button.click_down(b, 5, 5, 0));
  std::vector<float> steps;
  for (int i = 0; i < 15; ++i) {
    mnw.mouse_x = mnw.mouse_y = 5;
    button.click_drag(b, 5, 5, 0);
    steps.push_back(cmnd.hold_step);
  }
  // At 0.1 s a frame, the first ten drags cover one second of holding at the plain step; the
  // eleventh is the first sped up, to 1.3 times the frame period.
  EXPECT_NEAR(steps[0], 0.1f, 1e-4);
  EXPECT_NEAR(steps[9], 0.1f, 1e-4);
  EXPECT_NEAR(steps[10], 0.13f, 1e-4);
  const float held = cmnd.hold_seconds;
  // x = 50 is outside the 20 wide button: it shows as not pressed and the hold time stands still,
  // but only the release sets it back to zero.
  mnw.mouse_x = 50;
  button.click_drag(b, 50, 5, 0);
  EXPECT_EQ(button.pressed, 0);
  EXPECT_FLOAT_EQ(cmnd.hold_seconds, held);
  button.click_up(b, 50, 5, 0);
  EXPECT_EQ(cmnd.hold_seconds, 0);
}

}  // namespace
