// The airflow corrections an aircraft makes for itself at a point: the
// slipstream behind a propeller disc, the downwash and the wake behind a
// wing element, and their report lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fm/flt.h"
#include "support/captured_report.h"
#include "veh/veh.h"

namespace {

constexpr float R = 1.0f;        // blade length, m
constexpr float dv = 10.0f;      // axial speed-up, m/s
constexpr float swirl = 4.0f;    // swirl at the disc edge, m/s
constexpr int wing_part = 8;
constexpr float chord = 2.0f;
constexpr float deg = 0.017453294f;

// One propeller at the origin blowing aft along +z, and one wing element
// from x = 0 to 4 m whose rib has its leading edge at y = 0, z = 10 m.
struct wash_rig {
  std::unique_ptr<veh_class> v = std::make_unique<veh_class>();
  std::unique_ptr<flt_class> f = std::make_unique<flt_class>();

  wash_rig()
  {
    // The clearing comes first so that the values set below it are the ones the tests run with.
    v->veh_clear(0);
    f->veh_link = v.get();
    f->speed_sound_ms = 340.0f;
    v->acf_num_prop = 1;
    v->prop[0].prop_dir = 1.0f;
    // The blade length of propeller 0 is kept in wing slot 0, so a wing element for the downwash
    // tests goes in another slot, wing_part.
    v->wing[0].semilen_SEG = R;
    flt_engn_class& e = f->engn[0];
    e.DVinc = dv;
    e.POINT_side_wash = swirl;
  }
  void add_wing(float cl, float cd0)
  {
    // The propeller is switched off so that a wing test sees only downwash and wake. Tests that
    // want both set acf_num_prop back to 1 afterwards.
    v->acf_num_prop = 0;
    v->part[wing_part].part_specs_eq = 1;
    v->part[wing_part].part_z = 10.0f;
    veh_wing_class& w = v->wing[wing_part];
    w.els = 1;
    // One element lies between two ribs, so ribs 0 and 1 bound element 0 in x.
    w.crib_x_arm[0] = 0.0f;
    w.crib_x_arm[1] = 4.0f;
    w.crib_z_arm[0] = w.crib_z_arm[1] = 10.0f;
    w.chord_for_RIB[0] = w.chord_for_RIB[1] = chord;
    w.cos_dihed_el[0] = 1.0f;
    // With both strengths at 1, the downwash angle in degrees is just the lift coefficient times
    // the distance and height factors, which lets the tests write it out by hand.
    w.base_wash_subsonic = 1.0f;
    w.base_wash_supersonic = 1.0f;
    flt_wing_class& fw = f->wing[wing_part];
    fw.cl_el_raw[0][0] = cl;
    fw.cd_el_profile[0] = cd0;
    fw.wash_grndeffect = 1.0f;
  }
  struct vel {
    float x, y, z;
  };
  // The velocity is passed by value, corrected in place through the three pointers and returned.
  // With the default of zero the result is the added wash itself; the wake multiplies the
  // velocity, so its tests must pass one that is not zero.
  vel at(float x, float y, float z, vel in = {0.0f, 0.0f, 0.0f})
  {
    f->add_prop_down_wash(x, y, z, &in.x, &in.y, &in.z);
    return in;
  }
};

TEST(PropWash, AxialWashFadesFromEightyFivePercentToNothingBeyondTheDisc)
{
  // share is the part of dv expected at the point. It is 1 out to 0.85 R and falls in a straight
  // line to 0 at 1.15 R, so at 1.0 R it is (1.15 - 1.0) / 0.30 = 0.5. Distance aft does not weaken
  // it, as the 300 m case shows, but a point 0.01 m behind the disc or ahead of it gets nothing.
  struct radial_case {
    float r_over_R, along, share;
  };
  for (const radial_case& c : {radial_case{0.0f, 3.0f, 1.0f}, radial_case{0.85f, 3.0f, 1.0f},
                               radial_case{1.0f, 3.0f, 0.5f}, radial_case{1.15f, 3.0f, 0.0f},
                               radial_case{1.3f, 3.0f, 0.0f}, radial_case{0.0f, 300.0f, 1.0f},
                               radial_case{0.0f, 0.01f, 0.0f}, radial_case{0.0f, -2.0f, 0.0f}}) {
    wash_rig r;
    // Without this a point above the axis would also be pushed sideways, by 0.85 * 4 = 3.4 m/s at
    // 0.85 R, and the checks for zero x and y would fail.
    r.f->engn[0].POINT_side_wash = 0.0f;
    const wash_rig::vel u = r.at(0.0f, c.r_over_R * R, c.along, {0.0f, 0.0f, 5.0f});
    // The wash is added to the 5 m/s already there: at the disc edge 5 + 0.5 * 10 = 10 m/s.
    EXPECT_NEAR(u.z, 5.0f + c.share * dv, 1e-4f) << c.r_over_R << " R, " << c.along << " m behind";
    EXPECT_FLOAT_EQ(u.x, 0.0f);
    EXPECT_FLOAT_EQ(u.y, 0.0f);
  }
}

TEST(PropWash, SwirlTurnsWithTheRotationSenseAndIsNoneOnTheAxis)
{
  wash_rig r;
  const wash_rig::vel axis = r.at(0.0f, 0.0f, 2.0f);
  EXPECT_FLOAT_EQ(axis.x, 0.0f);
  EXPECT_FLOAT_EQ(axis.y, 0.0f);

  // Half a radius to the right and half above: a solid-body swirl of
  // half the edge speed, at right angles to the radius.
  const wash_rig::vel cw = r.at(0.5f * R, 0.5f * R, 2.0f);
  // The point is 0.707 m from the axis, where the swirl is 0.707 * 4 = 2.83 m/s. Across the radius
  // that splits into 2 m/s along x and -2 m/s along y.
  EXPECT_NEAR(cw.x, 0.5f * swirl, 1e-5f);
  EXPECT_NEAR(cw.y, -0.5f * swirl, 1e-5f);
  // 0.707 R is still inside 0.85 R, so the axial part is undiminished.
  EXPECT_NEAR(cw.z, dv, 1e-5f);
  // Reversing the rotation must flip the two swirl components and leave the axial one alone.
  r.v->prop[0].prop_dir = -1.0f;
  const wash_rig::vel ccw = r.at(0.5f * R, 0.5f * R, 2.0f);
  EXPECT_NEAR(ccw.x, -cw.x, 1e-5f);
  EXPECT_NEAR(ccw.y, -cw.y, 1e-5f);
  EXPECT_NEAR(ccw.z, cw.z, 1e-5f);
}

TEST(PropWash, CantedDiscsBlowAlongTheirOwnAxis)
{
  struct cant_case {
    float vert_deg, side_deg;
    wash_rig::vel point, wash;
  };
  // A rotor tilted up 90 degrees blows down on what is below it; a disc
  // turned 90 degrees sideways blows along -x.
  for (const cant_case& c : {cant_case{90.0f, 0.0f, {0.0f, -3.0f, 0.0f}, {0.0f, -dv, 0.0f}},
                             cant_case{90.0f, 0.0f, {0.0f, 3.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                             cant_case{0.0f, 90.0f, {-3.0f, 0.0f, 0.0f}, {-dv, 0.0f, 0.0f}}}) {
    wash_rig r;
    r.f->engn[0].POINT_side_wash = 0.0f;
    flt_engn_class& e = r.f->engn[0];
    // The cant reaches the wash code as stored sines and cosines, so all four are set together;
    // changing one alone would describe no real direction.
    e.sin_vert = std::sin(c.vert_deg * deg);
    e.cos_vert = std::cos(c.vert_deg * deg);
    e.sin_side = std::sin(c.side_deg * deg);
    e.cos_side = std::cos(c.side_deg * deg);
    const wash_rig::vel u = r.at(c.point.x, c.point.y, c.point.z);
    // The cosine of 90 degrees in float is a tiny number and not exactly 0, hence a tolerance even
    // where no wash is expected.
    EXPECT_NEAR(u.x, c.wash.x, 1e-4f) << c.vert_deg << " " << c.side_deg;
    EXPECT_NEAR(u.y, c.wash.y, 1e-4f) << c.vert_deg << " " << c.side_deg;
    EXPECT_NEAR(u.z, c.wash.z, 1e-4f) << c.vert_deg << " " << c.side_deg;
  }
}

TEST(PropWash, TailRotorsLiftFansAndSeparatedEnginesMakeNoSlipstream)
{
  for (int kind = 0; kind < 3; ++kind) {
    wash_rig r;
    if (kind == 0) r.v->prop[0].prop_type = 5;
    if (kind == 1) r.v->prop[0].prop_type = 6;
    // Failure 270 is the one for engine 0; the entries for the other engines follow it.
    if (kind == 2) r.f->fail.state[270] = fail_state_failed;
    // The point is off the axis and well inside the disc, so a working propeller would give 10 m/s
    // of axial wash and 0.8 m/s of swirl on x and y. Exact zeros therefore show that the disc was
    // skipped altogether.
    const wash_rig::vel u = r.at(0.2f, 0.2f, 2.0f);
    EXPECT_EQ(u.x, 0.0f) << kind;
    EXPECT_EQ(u.y, 0.0f) << kind;
    EXPECT_EQ(u.z, 0.0f) << kind;
  }
}

TEST(PropWash, DownwashFallsWithDistanceAndHeightAndTurnsWithTheLift)
{
  struct down_case {
    float cl, y, z, sound, eps_deg;
  };
  // The angle falls as (3 / distance)^0.25, with the distance in chords from the leading edge: 3 /
  // 2 = 1.5 gives 1.107 degrees at two chords, and 3 / 6 = 0.5 gives 0.841 at six.
  const float two_chords = std::pow(1.5f, 0.25f);
  const float six_chords = std::pow(0.5f, 0.25f);
  for (const down_case& c : {down_case{1.0f, 0.0f, 10.0f + 2.0f * chord, 340.0f, two_chords},
                             down_case{1.0f, 0.0f, 10.0f + 6.0f * chord, 340.0f, six_chords},
                             down_case{1.0f, 5.0f * chord, 10.0f + 2.0f * chord, 340.0f, 0.5f * two_chords},
                             down_case{1.0f, 10.0f * chord, 10.0f + 2.0f * chord, 340.0f, 0.0f},
                             down_case{1.0f, -12.0f * chord, 10.0f + 2.0f * chord, 340.0f, 0.0f},
                             down_case{-0.5f, 0.0f, 10.0f + 2.0f * chord, 340.0f, -0.5f * two_chords},
                             // At the speed of sound the supersonic strength, here twice the other.
                             down_case{1.0f, 0.0f, 10.0f + 2.0f * chord, 50.0f, 2.0f * two_chords}}) {
    wash_rig r;
    // Zero profile drag means no wake, so nothing but the downwash acts on the 50 m/s.
    r.add_wing(c.cl, 0.0f);
    r.v->wing[wing_part].base_wash_supersonic = 2.0f;
    // The strength is chosen by Mach number. At 50 m/s a speed of sound of 340 gives 0.15, and one
    // of 50 gives exactly 1, which already takes the supersonic value.
    r.f->speed_sound_ms = c.sound;
    const wash_rig::vel u = r.at(1.0f, c.y, c.z, {0.0f, 0.0f, 50.0f});
    // At two chords, 50 * sin(1.107 degrees) is 0.966 m/s downwards. Height fades the angle
    // linearly to nothing at ten chords above or below, so five chords leave half; negative lift
    // turns it upwards.
    EXPECT_NEAR(u.y, -50.0f * std::sin(c.eps_deg * deg), 1e-4f) << c.cl << " " << c.y << " " << c.z;
    // The downwash is added to y only and the velocity is not rotated, so z stays exactly 50.
    EXPECT_EQ(u.z, 50.0f);
  }
}

TEST(PropWash, OnlyPointsBehindAnElementsTrailingEdgeAndWithinItsSpanFeelIt)
{
  struct place_case {
    float x, z;
  };
  // On the element itself, ahead of the wing, and beside either end.
  for (const place_case& c : {place_case{1.0f, 11.0f}, place_case{1.0f, 10.0f + chord}, place_case{1.0f, 5.0f},
                              place_case{4.0f, 20.0f}, place_case{-0.01f, 20.0f}}) {
    wash_rig r;
    // Lift and drag are both present, so a point wrongly counted as behind the element would show
    // in y, in z or in both. The chord runs from z = 10 to 12 m, and z = 12 and x = 4 test that
    // the limits themselves are outside.
    r.add_wing(1.0f, 0.01f);
    const wash_rig::vel u = r.at(c.x, 0.0f, c.z, {0.0f, 0.0f, 50.0f});
    EXPECT_EQ(u.y, 0.0f) << c.x << " " << c.z;
    EXPECT_EQ(u.z, 50.0f) << c.x << " " << c.z;
  }
  // A surface that has come off sheds nothing.
  wash_rig r;
  r.add_wing(1.0f, 0.01f);
  // Index 454 is the failure of the surface in slot 8, the one add_wing fills. The point below is
  // five chords aft and within the span, so only the failure can keep it clear.
  r.f->fail.state[454] = fail_state_failed;
  const wash_rig::vel u = r.at(1.0f, 0.0f, 20.0f, {0.0f, 0.0f, 50.0f});
  EXPECT_EQ(u.y, 0.0f);
  EXPECT_EQ(u.z, 50.0f);
}

TEST(PropWash, WakeSlowsThePointsOnItsCentreLineAndNoneOutside)
{
  const float x_c = 2.0f;
  struct wake_case {
    float cd0, y_off_widths, ratio;
  };
  // The deficit in dynamic pressure on the centre line: 2.42 * 0.1 / 2.3 = 0.105. Speed goes with
  // its square root, so the ratio is sqrt(0.895) = 0.946.
  const float D = 2.42f * std::sqrt(0.01f) / (x_c + 0.3f);
  // A drag coefficient of 5 would give a deficit of 2.35 and the square root of a negative number.
  // The cap of 0.99 leaves a speed ratio of 0.1.
  const float D_cap = 0.99f;
  for (const wake_case& c : {wake_case{0.01f, 0.0f, std::sqrt(1.0f - D)},
                             wake_case{0.01f, 0.5f, std::sqrt(1.0f - D * std::pow(std::cos(1.57f * 0.5f), 2.0f))},
                             wake_case{0.01f, 1.01f, 1.0f}, wake_case{0.0f, 0.0f, 1.0f},
                             wake_case{-0.01f, 0.0f, 1.0f}, wake_case{5.0f, 0.0f, std::sqrt(1.0f - D_cap)}}) {
    wash_rig r;
    r.add_wing(0.0f, c.cd0);  // no lift: the wake runs straight aft of the rib
    // Half width of the wake in chords: 0.68 * sqrt(0.01 * 2.015) = 0.097. Without the test for
    // positive drag, the case of -0.01 would put the point at NaN.
    const float half = c.cd0 > 0.0f ? 0.68f * std::sqrt(c.cd0 * (x_c + 0.015f)) : 0.0f;
    const float y = c.y_off_widths * half * chord;
    const wash_rig::vel u = r.at(1.0f, y, 10.0f + x_c * chord, {1.0f, 2.0f, 50.0f});
    EXPECT_NEAR(u.z / 50.0f, c.ratio, 1e-5f) << c.cd0 << " " << c.y_off_widths;
    // The wake scales the whole velocity vector, so x and y shrink by the same ratio as z.
    EXPECT_NEAR(u.x, c.ratio, 1e-5f);
    EXPECT_NEAR(u.y, 2.0f * c.ratio, 1e-5f);
  }
}

TEST(PropWash, WakeCentreSinksAlongTheDownwash)
{
  wash_rig r;
  r.add_wing(1.0f, 0.01f);
  const float z = 10.0f + 2.0f * chord;
  const float eps = std::pow(1.5f, 0.25f) * deg;
  // The centre line drops at the downwash angle from the leading edge: 4 m * sin(1.107 degrees) =
  // 0.077 m at two chords.
  const float y_w = -(z - 10.0f) * std::sin(eps);
  // The point level with the sunken wake centre sees the full deficit;
  // level with the rib it sees less.
  const wash_rig::vel centre = r.at(1.0f, y_w, z, {0.0f, 0.0f, 50.0f});
  const wash_rig::vel rib = r.at(1.0f, 0.0f, z, {0.0f, 0.0f, 50.0f});
  const float D = 2.42f * std::sqrt(0.01f) / (2.0f + 0.3f);
  EXPECT_NEAR(centre.z, 50.0f * std::sqrt(1.0f - D), 0.01f);
  // The rib level is 0.4 half widths off the sunken centre, still inside the wake, so it is slowed
  // less: about 48.2 against 47.3 m/s.
  EXPECT_GT(rib.z, centre.z + 0.1f);
}

TEST(PropWash, ReportGivesThreeLinesPerCorrectionOnlyWhenAsked)
{
  captured_report rep;
  wash_rig r;
  r.add_wing(1.0f, 0.01f);
  r.v->acf_num_prop = 1;
  r.v->part[wing_part].part_z = 0.0f;
  r.at(1.0f, -0.2f, 14.0f, {0.0f, 0.0f, 50.0f});
  EXPECT_TRUE(rep.text().empty());

  // The flag alone decides whether the same kind of call writes its report.
  r.f->cycle_dump_now = 1;
  r.at(0.3f, -0.2f, 14.0f, {0.0f, 0.0f, 50.0f});
  const std::string text = rep.text();
  std::vector<std::string> lines;
  // Each line is cut at its newline, so text after the last newline would not be counted.
  for (std::size_t a = 0, b; (b = text.find('\n', a)) != std::string::npos; a = b + 1)
    lines.push_back(text.substr(a, b - a));
  ASSERT_EQ(lines.size(), 9u) << text;
  const char* middle[] = {"\tPROPWASH from engine #0 increases vxyz by ", "\tDOWNWASH from ", "\tWAKEWASH from "};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(lines[3 * c].rfind("\tspeed is ", 0), 0u) << lines[3 * c];
    EXPECT_EQ(lines[3 * c + 1].rfind(middle[c], 0), 0u) << lines[3 * c + 1];
    EXPECT_EQ(lines[3 * c + 2].rfind("\tspeed is ", 0), 0u) << lines[3 * c + 2];
  }
  // The numbers keep whatever formatting the report set before.
  float sx = -1.0f, sy = -1.0f, sz = -1.0f;
  ASSERT_EQ(std::sscanf(lines[0].c_str(), "\tspeed is %f %f %f m/s.", &sx, &sy, &sz), 3) << lines[0];
  EXPECT_EQ(sx, 0.0f);
  EXPECT_EQ(sy, 0.0f);
  EXPECT_EQ(sz, 50.0f);
  EXPECT_NE(lines[4].find(" el #0 is "), std::string::npos);
  // The downwash works on the velocity the slipstream has already raised, 50 + 10 = 60 m/s. This
  // pins the order of the corrections.
  EXPECT_NE(lines[4].find(" deg, at v=60.0"), std::string::npos) << lines[4];
  EXPECT_NE(lines[7].find(", wake_width_chords="), std::string::npos);
  EXPECT_NE(lines[7].find(" speed ratio."), std::string::npos);
}

TEST(PropWash, AircraftOnSeveralThreadsAtOnceGetTheSameAsAlone)
{
  constexpr int n = 4;
  std::vector<std::unique_ptr<wash_rig>> rigs;
  for (int i = 0; i < n; ++i) {
    rigs.push_back(std::make_unique<wash_rig>());
    rigs.back()->add_wing(1.0f, 0.01f);
    rigs.back()->v->acf_num_prop = 1;
    rigs.back()->v->part[wing_part].part_z = 0.0f;
    // Each aircraft gets its own speed-up, so a value leaking from one thread's work into
    // another's would change the result.
    rigs.back()->f->engn[0].DVinc = static_cast<float>(i + 1);
  }
  std::vector<float> alone(n), together(n);
  for (int i = 0; i < n; ++i) alone[static_cast<std::size_t>(i)] = rigs[static_cast<std::size_t>(i)]->at(0.3f, -0.2f, 14.0f, {0, 0, 50}).z;
  std::vector<std::thread> threads;
  for (int i = 0; i < n; ++i)
    threads.emplace_back([&, i] {
      float z = 0.0f;
      for (int k = 0; k < 2000; ++k) z = rigs[static_cast<std::size_t>(i)]->at(0.3f, -0.2f, 14.0f, {0, 0, 50}).z;
      // Each thread writes only its own element of a vector sized beforehand, so no lock is
      // needed; the joins below come before the reads.
      together[static_cast<std::size_t>(i)] = z;
    });
  for (std::thread& t : threads) t.join();
  // The same inputs through the same arithmetic must agree to the last bit, so there is no
  // tolerance.
  for (int i = 0; i < n; ++i) EXPECT_EQ(together[static_cast<std::size_t>(i)], alone[static_cast<std::size_t>(i)]);
}

}  // namespace
