/*
 * Feeds made-up version 9 aircraft files through the reader and checks which stored values come
 * out changed. A setup callback writes raw values at block or record offsets, read() turns the
 * file into an object, and the expectations look at the same or other offsets of that object. The
 * version number passed in decides which changes apply, so several tests run one setup on both
 * sides of a version limit. A field that a setup leaves alone is expected to start at zero, which
 * many changes take to mean "not given by the design".
 */
#include <gtest/gtest.h>

#include <functional>

#include "v9_fixture.h"

namespace {

using b = v9_at_block;

// Reads a little-endian file of version with panels panel records after
// setup has written into it.
std::unique_ptr<veh_class_v9> read(int version, const std::function<void(v9_test_file&)>& setup, int panels = 0)
{
  // The panel count is fixed when the file is built, so a setup may only write to panel records
  // below the count its test passes to read().
  v9_test_file f(version, false, panels);
  setup(f);
  auto v = v9_mirror();
  // A failed read is reported but does not end the test; the object is returned and checked all
  // the same.
  EXPECT_EQ(f.read(*v), 1);
  return v;
}

// Loads are four-byte floats and bus numbers single bytes, both indexed by failure number once the
// file has been read. Failure 30 thus has its load at 0x1f6d0 + 120 and its bus at 0x23f90 + 30.
float amps(const veh_class_v9& v, int failure) { return v.blk.f32(0x1f6d0 + 4 * failure); }
int bus(const veh_class_v9& v, int failure) { return v.blk.u8(0x23f90 + failure); }

TEST(V9Repairs, ElectricalLoadsOfDevicesIn9xxFiles)
{
  const auto v = read(920, [](v9_test_file& f) {
    f.u8(f.blk(0x23f90), 5);                  // failure 0, not electrical
    f.f32(f.blk(0x1f6d0 + 4 * 5), 3.0f);      // a stale per-failure load
    f.u8(f.blk(0x246e7), 12);                 // device 0: electrical bus #1
    // In this version the file keeps bus bytes by device number plus one: device 0 at 0x23f91,
    // device 29 at 0x23f90 + 30. After reading, the same bytes are indexed by failure, so the
    // places overlap. The 3 stored at 0x23f90 + 30 has to arrive at failure 38, while that place
    // itself ends up with device 0's bus, 1. Moving entries one at a time in place could overwrite
    // bytes still to be read.
    f.u8(f.blk(0x23f91), 1);
    f.u8(f.blk(0x24704), 200);                // device 29: HVAC system
    f.u8(f.blk(0x23fae), 3);
    f.u8(f.blk(0x24729), 7);                  // device 66: starter of engine 1
    f.u8(f.blk(0x23fd3), 2);
  });
  EXPECT_EQ(amps(*v, 30), 12.0f);
  EXPECT_EQ(bus(*v, 30), 1);
  EXPECT_EQ(amps(*v, 38), 200.0f);
  EXPECT_EQ(bus(*v, 38), 3);
  EXPECT_EQ(amps(*v, 310), 7.0f);
  EXPECT_EQ(bus(*v, 310), 2);
  EXPECT_EQ(amps(*v, 34), 0.0f);  // electrical, without a device
  EXPECT_EQ(bus(*v, 34), 1);
  // The 5 and the 3.0 written for failures 0 and 5 must be gone: whatever the file held in these
  // tables is replaced, also for failures that have no electrical load.
  EXPECT_EQ(bus(*v, 0), 0);
  EXPECT_EQ(amps(*v, 5), 0.0f);
}

TEST(V9Repairs, ElectricalLoadsOf10xxFilesComeFromTheProperties)
{
  const auto v = read(1001, [](v9_test_file& f) {
    // Block values for failure 0 that must not survive, since from this version on the tables are
    // filled from the property lines alone.
    f.f32(f.blk(0x1f6d0), 5.0f);
    f.u8(f.blk(0x23f90), 4);
    f.append(
        "PROP\tesys_amp/electrical_bus_#1\t-1.50\n"
        "PROP\tesys_bus/electrical_bus_#1\t3\n"
        "PROP\tesys_bus/nav_com-1_radio\tx\n"
        "PROP\tesys_amp/lites__nav\t1e3\n"
        "PROP\tesys_bus/lites__nav\t-2\n");
  });
  EXPECT_EQ(amps(*v, 30), -1.5f);
  EXPECT_EQ(bus(*v, 30), 3);
  EXPECT_EQ(amps(*v, 31), 0.0f);  // no keys: no load, first bus
  EXPECT_EQ(bus(*v, 31), 1);
  // Bus numbers end up in a byte, so -2 wraps to 256 - 2 = 254, and text without digits gives 255.
  EXPECT_EQ(bus(*v, 56), 255);  // not a number
  // The text 1e3 gives 13 and not 1000: the exponent letter is passed over and the digits on both
  // sides are joined. A standard number parser would break this.
  EXPECT_EQ(amps(*v, 124), 13.0f);
  EXPECT_EQ(bus(*v, 124), 254);
  EXPECT_EQ(amps(*v, 0), 0.0f);  // not electrical
  EXPECT_EQ(bus(*v, 0), 0);

  // Versions 900 to 902 keep what the file holds.
  const auto old = read(902, [](v9_test_file& f) {
    f.f32(f.blk(0x1f6d0 + 4 * 30), 2.5f);
    f.u8(f.blk(0x23f90 + 30), 9);
  });
  EXPECT_EQ(amps(*old, 30), 2.5f);
  EXPECT_EQ(bus(*old, 30), 9);
}

TEST(V9Repairs, BusMasksNameOnlyBusesTheAircraftHas)
{
  struct row {
    std::int32_t type;
    std::uint32_t mask;
    std::uint32_t expected;
  };
  // With two buses only bits 0 and 1 may stay, and bit 30 is kept apart from that. For type 42,
  // 0x7 is cut to 0x3, and 0x40000004 loses its only bus and falls back to the first, giving
  // 0x40000001. Type 802 has no such fallback: 0x10 becomes 0 and 0x40000000 stays without a bus.
  const row rows[] = {
      {42, 0x4, 0x1},          {42, 0x40000002, 0x40000002}, {42, 0x40000004, 0x40000001},
      {42, 0x7, 0x3},          {42, 0x10, 0x1},              {42, 0x0, 0x1},
      {802, 0x10, 0x0},        {802, 0x0, 0x0},              {802, 0x40000000, 0x40000000},
  };
  const int n = static_cast<int>(std::size(rows));
  const auto v = read(
      1000,
      [&](v9_test_file& f) {
        f.i32(f.blk(0x29f0), 2);
        for (int i = 0; i < n; ++i) {
          f.i32(f.rec(b::panl, i) + 1024, rows[i].type);
          f.i32(f.rec(b::panl, i) + 916, static_cast<std::int32_t>(rows[i].mask));
        }
      },
      n);
  for (int i = 0; i < n; ++i)
    EXPECT_EQ(static_cast<std::uint32_t>(v->panl[i].i32(916)), rows[i].expected) << "row " << i;
}

TEST(V9Repairs, BusModesOfFilesBefore940)
{
  // Pairs of the old mode number and the mask it turns into. Mode 3, for example, becomes bit 30
  // plus the second bus; 7 is not a known mode and passes through as it is.
  const std::pair<std::int32_t, std::uint32_t> generic[] = {
      {0, 0}, {1, 0x4000000f}, {2, 0x40000001}, {3, 0x40000002}, {4, 0xf}, {5, 1}, {6, 2}, {7, 7}};
  const int n = static_cast<int>(std::size(generic));
  const auto setup = [&](v9_test_file& f) {
    f.i32(f.blk(0x29f0), 6);  // every bus, so the modes pass the bus fit unchanged
    for (int i = 0; i < n; ++i) {
      f.i32(f.rec(b::panl, i) + 1024, 802);
      f.i32(f.rec(b::panl, i) + 916, generic[i].first);
    }
    // Type 42 takes its old setting from the byte at 1040 and not from 916, which is left at zero
    // here.
    f.i32(f.rec(b::panl, n) + 1024, 42);
    f.u8(f.rec(b::panl, n) + 1040, 2);
    f.i32(f.rec(b::panl, n + 1) + 1024, 42);
    f.u8(f.rec(b::panl, n + 1) + 1040, 1);
  };
  const auto v = read(920, setup, n + 2);
  for (int i = 0; i < n; ++i) EXPECT_EQ(static_cast<std::uint32_t>(v->panl[i].i32(916)), generic[i].second) << i;
  EXPECT_EQ(v->panl[n].i32(916), 2);
  EXPECT_EQ(v->panl[n + 1].i32(916), 1);
  EXPECT_EQ(v->blk.i32(0x2a10), 1);

  const auto later = read(940, setup, n + 2);
  // From 940 on the field already holds a mask, so 3 means the first two buses and must not be
  // translated as a mode again.
  EXPECT_EQ(later->panl[3].i32(916), 3);
  EXPECT_EQ(later->blk.i32(0x2a10), 0);
}

TEST(V9Repairs, ElectricalCountsFromThePanel)
{
  // Nothing on the panel, nothing declared: the engines' count, 2 inverters.
  auto v = read(1000, [](v9_test_file& f) { f.i32(f.blk(0x274c), 2); });
  EXPECT_EQ(v->blk.i32(0x2175c), 2);
  EXPECT_EQ(v->blk.i32(0x21760), 2);
  EXPECT_EQ(v->blk.i32(0x21764), 2);
  EXPECT_EQ(v->blk.i32(0x2a3c), 1);

  // Buttons count where the design declares none; inverters stop at 2.
  const std::int32_t types[] = {25, 25, 25, 71, 27, 27, 27, 27, 27};
  const int n = static_cast<int>(std::size(types));
  v = read(
      1000,
      [&](v9_test_file& f) {
        f.i32(f.blk(0x21760), 4);
        for (int i = 0; i < n; ++i) f.i32(f.rec(b::panl, i) + 1024, types[i]);
      },
      n);
  EXPECT_EQ(v->blk.i32(0x2175c), 3);
  EXPECT_EQ(v->blk.i32(0x21760), 4);
  EXPECT_EQ(v->blk.i32(0x21764), 2);

  // Done once: a design that has been through it keeps its counts.
  v = read(1000, [](v9_test_file& f) {
    // The flag at 0x2a3c is what the first case saw being set to 1. With it already set, the zero
    // counts stay zero in spite of the two engines.
    f.i32(f.blk(0x2a3c), 1);
    f.i32(f.blk(0x274c), 2);
  });
  EXPECT_EQ(v->blk.i32(0x21764), 0);
}

TEST(V9Repairs, TrimTravelBecomesDegreesBefore1000)
{
  const auto trims = [](int els, int trimmed_el) {
    // Captures by value because the returned callback outlives the two parameters.
    return [=](v9_test_file& f) {
      f.f32(f.blk(0x2918), 0.5f);   // elevator trim down
      f.f32(f.blk(0x28c8), 20.0f);  // elevator travel down
      f.f32(f.blk(0x293c), 0.25f);  // rudder trim right
      f.f32(f.blk(0x2195c), 8.0f);  // rudder travel right
      f.f32(f.blk(0x2914), 3.5f);   // old stabiliser trim down
      f.f32(f.blk(0x2910), 1.5f);
      f.i32(f.rec(b::wing, 16) + 172, els);
      if (trimmed_el >= 0) f.i32(f.rec(b::wing, 16) + 652 + 4 * trimmed_el, 1);
    };
  };
  // Trim was stored as a share of the travel: 0.5 of 20 degrees gives 10, and 0.25 of 8 gives 2.
  auto v = read(941, trims(2, -1));
  EXPECT_EQ(v->blk.f32(0x2918), 10.0f);
  EXPECT_EQ(v->blk.f32(0x293c), 2.0f);
  EXPECT_EQ(v->blk.f32(0x2c30), 0.0f);

  // Element 1 lies within the two elements and is marked as trimmed, so the elevator trim is
  // zeroed and the old stabiliser limits move to 0x2c30 and 0x2c34.
  v = read(941, trims(2, 1));
  EXPECT_EQ(v->blk.f32(0x2918), 0.0f);
  EXPECT_EQ(v->blk.f32(0x2c30), 3.5f);
  EXPECT_EQ(v->blk.f32(0x2c34), 1.5f);

  v = read(941, trims(1, 1));  // a trim entry beyond the wing's elements
  EXPECT_EQ(v->blk.f32(0x2918), 10.0f);

  v = read(1000, trims(2, 1));
  EXPECT_EQ(v->blk.f32(0x2918), 0.5f);
  EXPECT_EQ(v->blk.f32(0x2c30), 0.0f);
}

TEST(V9Repairs, SteeringLoadingEntriesAndStartersBefore1000)
{
  const auto setup = [](v9_test_file& f) {
    f.i32(f.rec(b::gear, 0) + 4, 1);
    f.f32(f.blk(0x21430), 0.005f);
    f.f32(f.blk(0x21434), 10.0f);
    f.i32(f.blk(0x2a40 + 60), 77);
    // Longer than its replacement "fuel", so leftover characters would show up in the comparison.
    f.text(f.blk(0x2a40 + 60 + 20), "old name that is long");
    f.f32(f.blk(0x25f78), 0.0f);
  };
  const auto v = read(902, setup);
  // The per-gear tables hold four-byte entries, so + 4 is the second gear. Only the gear marked as
  // steering takes over the two old aircraft-wide angles.
  EXPECT_EQ(v->blk.f32(0x24ea8), 0.005f);
  EXPECT_EQ(v->blk.f32(0x24ed0), 10.0f);
  EXPECT_EQ(v->blk.i32(0x24ef8), 1);  // castors: steers with almost no angle
  EXPECT_EQ(v->blk.i32(0x24f20), 0);
  EXPECT_EQ(v->blk.f32(0x24ea8 + 4), 0.0f);
  EXPECT_EQ(v->blk.i32(0x24ef8 + 4), 0);
  EXPECT_EQ(v->blk.i32(0x24f20 + 4), 1);  // brakes on the gear that does not steer
  EXPECT_EQ(v->blk.text(0x2a40 + 20, 40), "empty craft");
  EXPECT_EQ(v->blk.text(0x2a40 + 60 + 20, 40), "fuel");
  // Entry 0 is the empty craft and entry 1 the fuel, so payload numbers run one behind the entry:
  // entry 7 is payload 6.
  EXPECT_EQ(v->blk.text(0x2a40 + 7 * 60 + 20, 40), "payload 6");
  EXPECT_EQ(v->blk.i32(0x2a40 + 60), 0);
  EXPECT_EQ(v->blk.i32(0x2c20), 1);
  EXPECT_EQ(v->blk.i32(0x2c24), 1);
  EXPECT_EQ(v->blk.i32(0x2c28), 1);
  EXPECT_EQ(v->blk.i32(0x2c2c), 0);
  EXPECT_EQ(v->blk.f32(0x25f78), 5.0f);

  const auto later = read(1000, setup);
  EXPECT_EQ(later->blk.i32(0x24f20 + 4), 0);
  EXPECT_EQ(later->blk.text(0x2a40 + 60 + 20, 40), "old name that is long");
  EXPECT_EQ(later->blk.i32(0x2c20), 0);
}

TEST(V9Repairs, WingSidesUpTo1000)
{
  const auto setup = [](v9_test_file& f) {
    f.f32(f.rec(b::wing, 8) + 8, 0.75f);
    f.i32(f.rec(b::wing, 18), 1);
  };
  const auto v = read(1000, setup);
  // Entries 0 to 7 are positive whether odd or even; among those listed from 8 up, the even ones
  // are negative. The 0.75 in the file is overwritten.
  const std::pair<int, float> sides[] = {{0, 1}, {7, 1}, {8, -1}, {9, 1}, {16, -1}, {17, 1}, {18, -1}, {19, 1}};
  for (const auto& [wing, mult] : sides) EXPECT_EQ(v->wing[wing].f32(8), mult) << "wing " << wing;

  const auto later = read(1001, setup);
  EXPECT_EQ(later->wing[8].f32(8), 0.75f);
  EXPECT_EQ(later->wing[18].f32(8), 0.0f);
}

TEST(V9Repairs, BusCountAndWhatFeedsEachBus)
{
  const auto buses = [](std::int32_t n, std::int32_t bats, std::int32_t gens) {
    return [=](v9_test_file& f) {
      f.i32(f.blk(0x29f0), n);
      f.i32(f.blk(0x2175c), bats);
      f.i32(f.blk(0x21760), gens);
      f.i32(f.blk(0x24e40 + 4 * 7), 5);
    };
  };
  // An unusable count is replaced by the smaller of the two source counts, held between 1 and 6: 3
  // and 2 give 2, 0 and 5 give 1.
  auto v = read(941, buses(0, 3, 2));
  EXPECT_EQ(v->blk.i32(0x29f0), 2);
  // Each bus is fed by the source of its own number, and those beyond the last source share that
  // one: with two, bus 7 gets 1 in place of the stored 5.
  const std::int32_t feeds[8] = {0, 1, 1, 1, 1, 1, 1, 1};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(v->blk.i32(0x24e40 + 4 * k), feeds[k]) << k;
    EXPECT_EQ(v->blk.i32(0x24e60 + 4 * k), feeds[k]) << k;
  }
  EXPECT_EQ(read(941, buses(9, 0, 5))->blk.i32(0x29f0), 1);
  // At 920 even a usable count is worked out anew: the 4 is ignored and 8 is capped at 6.
  EXPECT_EQ(read(920, buses(4, 8, 8))->blk.i32(0x29f0), 6);

  v = read(941, buses(4, 1, 1));
  // At 941 a count in range is kept, and so is the feed table that goes with it.
  EXPECT_EQ(v->blk.i32(0x29f0), 4);
  EXPECT_EQ(v->blk.i32(0x24e40 + 4 * 7), 5);
}

TEST(V9Repairs, OldParachuteAndTanks)
{
  auto v = read(1001, [](v9_test_file& f) {
    f.f32(f.blk(0x21650), 2.0f);
    f.f32(f.blk(0x21654), 1.0f);
    f.f32(f.blk(0x21658), -3.0f);
    f.f32(f.blk(0x258c4 + 4), 5.0f);  // chute 1 x
    // The old ratio table has room for three floats before the positions begin at 0x214c0, so a
    // larger count must be capped or positions would be read as ratios.
    f.i32(f.blk(0x214b0), 5);         // counts as 3 old tanks
    for (int k = 0; k < 3; ++k) {
      f.f32(f.blk(0x214b4 + 4 * k), 0.25f * static_cast<float>(k));
      f.f32(f.blk(0x214c0 + 12 * k + 8), 10.0f + static_cast<float>(k));
    }
  });
  // The three old values do not keep their order: the first goes to the last of the four new
  // tables. The old chute replaces the whole new set, so chute 1 is cleared, and its source is
  // zeroed too.
  EXPECT_EQ(v->blk.f32(0x258e8), 2.0f);
  EXPECT_EQ(v->blk.f32(0x258d0), 1.0f);
  EXPECT_EQ(v->blk.f32(0x258dc), -3.0f);
  EXPECT_EQ(v->blk.f32(0x258c4 + 4), 0.0f);
  EXPECT_EQ(v->blk.f32(0x21650), 0.0f);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(v->blk.f32(0x2577c + 4 * k), 0.25f * static_cast<float>(k)) << k;
    EXPECT_EQ(v->blk.f32(0x257a0 + 12 * k + 8), 10.0f + static_cast<float>(k)) << k;
  }

  // A design with its own tanks keeps them.
  v = read(1001, [](v9_test_file& f) {
    f.i32(f.blk(0x214b0), 1);
    f.f32(f.blk(0x214b4), 0.5f);
    // This is the ninth and last ratio. A value in that place alone is enough to keep the old tank
    // from being moved in.
    f.f32(f.blk(0x2577c + 4 * 8), 0.1f);
    f.f32(f.blk(0x258c4 + 4), 5.0f);
  });
  EXPECT_EQ(v->blk.f32(0x2577c), 0.0f);
  EXPECT_EQ(v->blk.f32(0x258c4 + 4), 5.0f);  // no old chute: left alone
}

TEST(V9Repairs, TrimTimesTankAnglesAndPlotsOfOldVersions)
{
  const auto setup = [](v9_test_file& f) {
    f.f32(f.blk(0x2920), 4.0f);  // elevator trim rate
    f.i32(f.blk(0x217d0), 1);    // inverter for radar
    f.i32(f.blk(0x21c60 + 8), 3);
    f.i32(f.blk(0x21c88 + 8), 3);
    f.f32(f.blk(0x2754), 1.0f);   // normal throttle
    f.f32(f.blk(0x25aa8), 0.9f);  // emergency throttle
  };
  // At 902 all the changes apply. At 920 the trim rate still changes but the plots and tank angles
  // do not, and at 941 the trim rate and the radar inverter stay as stored.
  auto v = read(902, setup);
  EXPECT_EQ(v->blk.f32(0x2920), 5.0f);
  EXPECT_EQ(v->blk.i32(0x217d0), 0);
  EXPECT_EQ(v->blk.f32(0x25b28 + 4 * 8), 10.0f);
  EXPECT_EQ(v->blk.i32(0x21c60 + 8), 0);
  EXPECT_EQ(v->blk.i32(0x21c88 + 8), 0);
  EXPECT_EQ(v->blk.f32(0x25aa8), 1.0f);

  v = read(920, setup);
  EXPECT_EQ(v->blk.f32(0x2920), 5.0f);
  EXPECT_EQ(v->blk.f32(0x25b28), 0.0f);
  EXPECT_EQ(v->blk.i32(0x21c60 + 8), 3);

  v = read(941, setup);
  EXPECT_EQ(v->blk.f32(0x2920), 4.0f);
  EXPECT_EQ(v->blk.i32(0x217d0), 1);
}

TEST(V9Repairs, GaugeArcsColoursAndGeneratorVoltsForDesignsWithout)
{
  const auto setup = [](v9_test_file& f) {
    f.f32(f.blk(0x27a4), 30.0f);  // manifold pressure limit
    f.f32(f.blk(0x2838), 120.0f);  // oil temperature limit
    f.f32(f.blk(0x21c04), 24.0f);  // battery volts
    // This value and the one at 0x21bf8 do not count as arcs of the design's own, so the arcs
    // below are still filled in.
    f.f32(f.blk(0x21bec), 20.0f);
    f.f32(f.blk(0x21bf8), 30.0f);
    f.i32(f.blk(0x21c00), 6);
  };
  auto v = read(1001, setup);
  EXPECT_EQ(v->blk.f32(0x21ac8), 15.0f);  // green low MP
  EXPECT_EQ(v->blk.f32(0x21acc), 30.0f);
  EXPECT_EQ(v->blk.f32(0x21ad0), 30.0f);
  // Low ends are a share of the limit: 0.4 of 120 is 48, and 0.8 of 24 volts is 19.2. Such factors
  // have no exact binary form, hence the tolerant comparison.
  EXPECT_FLOAT_EQ(v->blk.f32(0x21b70), 48.0f);  // green low oil temperature
  EXPECT_EQ(v->blk.f32(0x21b74), 120.0f);
  EXPECT_FLOAT_EQ(v->blk.f32(0x21b10), 0.15f);  // fuel flow
  EXPECT_EQ(v->blk.f32(0x21b18), 1.0f);
  EXPECT_EQ(v->blk.f32(0x21c30), 100.0f);  // red high N1
  EXPECT_EQ(v->blk.f32(0x21c28), 0.0f);
  EXPECT_FLOAT_EQ(v->blk.f32(0x21bf0), 19.2f);  // green low battery volts
  EXPECT_EQ(v->blk.f32(0x21ca0), 1.0f);  // green arc colour
  EXPECT_EQ(v->blk.f32(0x21cac), 1.0f);  // yellow
  EXPECT_EQ(v->blk.f32(0x21cb4), 1.0f);  // red
  EXPECT_EQ(v->blk.f32(0x21cb8), 0.0f);
  EXPECT_EQ(v->blk.f32(0x25448), 24.0f);  // generator volts take the battery's
  EXPECT_EQ(v->blk.f32(0x25430), 20.0f);
  EXPECT_FLOAT_EQ(v->blk.f32(0x25434), 19.2f);
  // The generator markings are copied after the battery arcs are worked out. The stored 30 at
  // 0x21bf8 has by then become 24, and 19.2 did not exist before; copying first would bring over
  // the old values.
  EXPECT_EQ(v->blk.f32(0x2543c), 24.0f);  // the battery's red high, from its arc
  EXPECT_EQ(v->blk.i32(0x25444), 6);

  // Any arc, colour or generator marking of the design's own stops them.
  v = read(1001, [&](v9_test_file& f) {
    setup(f);
    f.f32(f.blk(0x21b8c), 1.0f);  // green high oil pressure
    f.f32(f.blk(0x21cbc), 0.5f);  // red arc blue
    f.i32(f.blk(0x25440), 1);     // generator yellow low
  });
  EXPECT_EQ(v->blk.f32(0x21ac8), 0.0f);
  EXPECT_EQ(v->blk.f32(0x21ca0), 0.0f);
  EXPECT_EQ(v->blk.f32(0x25448), 0.0f);
}

}  // namespace
