/*
 * Reads DSF tiles back from memory and compares the reader's callbacks, return code and printed
 * text with what the written tile should give. A test takes small_tile(), changes its description
 * or the bytes made by DSF_write_mem, and passes the result to read_bytes, where a dsf_recorder
 * turns each callback into one line of text. Byte changes leave the stored digest stale, which
 * matters only when a pass asks for the digest check. The last part runs a table of damaged files
 * through the same path.
 */
#include "dsf/dsf_lib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "dsf_hostile_cases.h"
#include "dsf_recorder.h"
#include "dsf_tile_fixture.h"
#include "support/temp_dir.h"

namespace {

using strings = std::vector<std::string>;

// A pass list holds one mask of categories per pass and ends with 0; the reader goes over the file
// once for each mask.
constexpr int kLoaderPasses[] = {0x8F, 0x3C, 0};

// Reads bytes with a recorder and returns the result with what was printed.
struct read_result {
  // dsf_ErrOK does not imply an empty out: a road chain that ends in shape points prints messages
  // and still succeeds.
  int code;
  std::string out;
  dsf_recorder rec;
};

// Without a pass list the whole file is delivered in a single pass 0. cancel_after is the number
// of the pass after which the recorder stops the read; -1 never stops it.
read_result read_bytes(const std::vector<char>& bytes, const int* passes = nullptr, int cancel_after = -1)
{
  read_result r;
  r.rec.cancel_after_pass = cancel_after;
  // The reader reports errors on stdout. Googletest allows one stdout capture at a time, so the
  // capture is closed before this function returns and calls can follow one another.
  testing::internal::CaptureStdout();
  r.code = r.rec.read(bytes, passes);
  r.out = testing::internal::GetCapturedStdout();
  return r;
}

// Replaces only the commands of the small tile. Its pools and definitions stay, so the new
// commands can refer to pool 0 and definition 0.
read_result read_commands(const std::function<void(dsf_command_writer&)>& commands, const int* passes = nullptr)
{
  dsf_tile_desc t = small_tile();
  t.commands.clear();
  commands(t.commands);
  return read_bytes(DSF_write_mem(t), passes);
}

TEST(DsfRead, WrittenTileComesBackCallByCall)
{
  const read_result r = read_bytes(DSF_write_mem(small_tile()));
  ASSERT_EQ(r.code, dsf_ErrOK) << r.out;
  EXPECT_EQ(r.out, "");
  // Properties, definitions and rasters come before the commands. The patch stays open across the
  // object, the polygon and the road, and is closed only when the commands run out, so its end
  // follows the last segment.
  const strings expected = {
      "prop sim/west=-123", "prop sim/south=47", "ter terrain/water.ter", "ter terrain/grass.ter",
      "obj objects/mast.obj", "pol polygons/pad.pol", "net roads.net", "dem elevation", "raster 2x2 bpp=2 first=7",
      "patch def=1 lod=0,5000 flags=1 planes=5", "prim 0", "v 10,20,30,0,0", "v 11,21,31,0,0", "v 12,22,32,0,0",
      "end prim", "prim 1", "v 10,20,30,0,0", "v 11,21,31,0,0", "v 12,22,32,0,0", "v 13,23,33,1,1", "end prim",
      "object def=0 at 13,23,33,1,1", "poly def=0 param=7", "winding", "pp 10,20,30,0,0", "pp 11,21,31,0,0",
      "pp 12,22,32,0,0", "end winding", "end poly", "seg begin def=0 sub=4 at 100,200,0,1", "seg shape 101,201,0,0",
      "seg end 102,202,0,2", "end patch", "pass 0"};
  EXPECT_EQ(r.rec.events, expected);
}

TEST(DsfRead, LoaderPassesDeliverEachCategoryInItsPasses)
{
  const read_result r = read_bytes(DSF_write_mem(small_tile()), kLoaderPasses);
  ASSERT_EQ(r.code, dsf_ErrOK) << r.out;
  const auto count = [&](const char* prefix) { return r.rec.only(prefix).size(); };
  // The trailing space keeps prefixes apart, such as the definition line obj from the placement
  // line object.
  EXPECT_EQ(count("prop "), 2u);    // pass 0 only
  EXPECT_EQ(count("ter "), 2u);     // pass 0 only
  EXPECT_EQ(count("raster "), 1u);  // pass 0 only
  EXPECT_EQ(count("patch "), 2u);   // both
  EXPECT_EQ(count("end patch"), 2u);
  EXPECT_EQ(count("seg begin"), 2u);  // both
  EXPECT_EQ(count("object "), 1u);    // pass 1 only
  EXPECT_EQ(count("poly "), 1u);      // pass 1 only
  // Pass 1's polygon and object come after pass 0 has ended.
  const auto at = [&](const std::string& e) { return std::find(r.rec.events.begin(), r.rec.events.end(), e); };
  // The pass line is recorded when a pass ends, so anything after it belongs to the next pass. A
  // missing event would give end() and still compare greater; the counts above rule that out.
  EXPECT_LT(at("pass 0"), at("poly def=0 param=7"));
  EXPECT_EQ(r.rec.events.back(), "pass 1");
}

TEST(DsfRead, ScaledPoolsComeBackWithinOneStep)
{
  // Every encoding, 16- and 32-bit, with scalings the writer derives from
  // the points: coordinates like a tile's (degrees, metres, normals).
  for (int encoding = 0; encoding <= 3; ++encoding) {
    SCOPED_TRACE(encoding);
    dsf_tile_desc t = small_tile();
    dsf_point_pool p;
    p.planes = 3;
    p.encoding = encoding;
    for (int i = 0; i < 300; ++i) {
      // x and y each span exactly one degree, and z lies within 900 of 0. The first 150 heights
      // are equal and the later ones differ, so an encoding that packs repeats meets both a long
      // run and values without one.
      const double x = -123.0 + (i % 17) / 16.0, y = 47.0 + (i / 17) / 17.0, z = i < 150 ? 0.0 : std::sin(i) * 900;
      p.points.insert(p.points.end(), {x, y, z});
    }
    t.pools16 = {p};
    t.pools32 = {p};
    t.pools32[0].planes = 3;
    t.commands.clear();
    t.commands.pool(0);
    t.commands.definition(0);
    t.commands.patch();
    // The range end is exclusive: 300 points give 300 vertices, or 100 triangles.
    t.commands.triangle_range(dsf_Tri, 0, 300);
    const read_result r = read_bytes(DSF_write_mem(t));
    ASSERT_EQ(r.code, dsf_ErrOK) << r.out;
    const strings v = r.rec.only("v ");
    ASSERT_EQ(v.size(), 300u);
    // One step is the plane's span divided by 65535. For heights this is at most 1800 / 65535,
    // about 0.027.
    const double step[3] = {1.0 / 65535, 1.0 / 65535, 1800.0 / 65535};
    for (int i = 0; i < 300; ++i) {
      double got[3];
      ASSERT_EQ(std::sscanf(v[i].c_str(), "v %lf,%lf,%lf", &got[0], &got[1], &got[2]), 3);
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], p.points[i * 3 + k], step[k]) << i << " plane " << k;
    }
  }
}

TEST(DsfRead, FrameErrors)
{
  std::vector<char> good = DSF_write_mem(small_tile());
  std::vector<char> bad_cookie = good;
  bad_cookie[0] = 'Q';
  std::vector<char> version2 = good;
  put_u32(version2, dsf_CookieSize, 2);
  // Keeps the cookie and the version, 12 bytes, and adds 16 zero bytes where the digest would be.
  // The result has the smallest accepted length, 28, and nothing in between.
  std::vector<char> no_atoms(good.begin(), good.begin() + 12);
  no_atoms.resize(28, 0);
  struct frame_case {
    std::vector<char> bytes;
    int code;
    std::string message;
  };
  // The order of the checks shows here: 27 bytes of x also have a wrong cookie, but the length is
  // tested first. Two cases share a code and differ only in their message.
  const frame_case cases[] = {
      {{}, dsf_ErrNoAtoms, "DSF ERROR: this file appears to not be atomic.\n"},
      {std::vector<char>(27, 'x'), dsf_ErrNoAtoms, "DSF ERROR: this file appears to not be atomic.\n"},
      {no_atoms, dsf_ErrNoAtoms, "DSF ERROR: this file appears to not to have any atoms.\n"},
      {bad_cookie, dsf_ErrBadCookie, "DSF ERROR: We hit a bad cookie.  Expected: 'ZRVEXDSF', got: 'QRVEXDSF'\n"},
      {version2, dsf_ErrBadVersion, "DSF ERROR: We hit a bad version.  Expected: 1, got: 2\n"},
  };
  for (const frame_case& c : cases) {
    const read_result r = read_bytes(c.bytes);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_EQ(r.out, c.message);
    EXPECT_TRUE(r.rec.events.empty());
  }
}

TEST(DsfRead, MissingRequiredAtomCallsNothing)
{
  std::vector<char> f = DSF_write_mem(small_tile());
  // Changing one byte of the atom's id hides it while its length stays valid, so the reader can
  // still step over it to the atoms behind.
  f[atom_offset(f, dsf_NETW)] = 'X';
  const read_result r = read_bytes(f);
  EXPECT_EQ(r.code, dsf_ErrMissingAtom);
  EXPECT_EQ(r.out, "DSF ERROR: We are missing the networks atom.\n");
  // Required atoms are looked up before any callback, so a client never sees half of such a tile.
  EXPECT_TRUE(r.rec.events.empty());

  // Rasters are optional.
  dsf_tile_desc t = small_tile();
  t.raster_defs.clear();
  t.rasters.clear();
  EXPECT_EQ(read_bytes(DSF_write_mem(t)).code, dsf_ErrOK);
}

TEST(DsfRead, OddPropertyCountDeliversThePairsBeforeIt)
{
  dsf_tile_desc t = small_tile();
  t.properties = {{"a", "b"}, {"c", "d"}};
  std::vector<char> f = DSF_write_mem(t);
  // "c\0d\0" becomes "cQd\0": three strings.
  const std::size_t prop = atom_offset(f, dsf_PROP);
  // The 8 bytes skipped are the atom's id and length. In the content a, NUL, b, NUL, c, NUL, d,
  // NUL, index 5 is the NUL after c.
  f[prop + 8 + 5] = 'Q';
  const read_result r = read_bytes(f);
  EXPECT_EQ(r.code, dsf_ErrBadProperties);
  EXPECT_EQ(r.rec.events, strings{"prop a=b"});
  EXPECT_EQ(r.out, "DSF ERROR: We have an odd number of property strings.  The overhanging property is: cQd\n");
}

TEST(DsfRead, PassListControl)
{
  const std::vector<char> f = DSF_write_mem(small_tile());
  const int none[] = {0};
  // A list with only its terminator asks for no pass, so not even the properties are delivered,
  // and the read succeeds.
  const read_result empty = read_bytes(f, none);
  EXPECT_EQ(empty.code, dsf_ErrOK);
  EXPECT_TRUE(empty.rec.events.empty());

  const read_result cancelled = read_bytes(f, kLoaderPasses, 0);
  EXPECT_EQ(cancelled.code, dsf_ErrUserCancel);
  // The cancel takes effect once the first pass is complete. Objects belong to the second mask, so
  // none arrive.
  EXPECT_EQ(cancelled.rec.events.back(), "pass 0");
  EXPECT_TRUE(cancelled.rec.only("object").empty());
}

TEST(DsfRead, DigestIsCheckedOnlyWhenAsked)
{
  std::vector<char> f = DSF_write_mem(small_tile());
  f[atom_offset(f, dsf_PROP) + 8] ^= 1;  // "sim/west" -> "rim/west"
  const int signed_passes[] = {dsf_CmdAll | dsf_CmdSign, 0};
  const read_result checked = read_bytes(f, signed_passes);
  EXPECT_EQ(checked.code, dsf_ErrBadChecksum);
  // A wrong digest is reported by the return code alone, without a message.
  EXPECT_EQ(checked.out, "");
  EXPECT_EQ(read_bytes(f).code, dsf_ErrOK);
}

TEST(DsfRead, CheckSignatureOfFiles)
{
  temp_dir dir;
  const std::string good = (dir.path() / "good.dsf").string();
  const std::string bad = (dir.path() / "bad.dsf").string();
  ASSERT_TRUE(DSF_write_file(good, small_tile()));
  std::vector<char> f = DSF_write_mem(small_tile());
  // One flipped bit past the cookie and version is enough to break the digest.
  f[20] ^= 0x40;
  dir.write("bad.dsf", std::string(f.begin(), f.end()));
  EXPECT_EQ(DSFCheckSignature(good.c_str()), dsf_ErrOK);
  EXPECT_EQ(DSFCheckSignature(bad.c_str()), dsf_ErrBadChecksum);
  EXPECT_EQ(DSFCheckSignature((dir.path() / "none.dsf").string().c_str()), dsf_ErrCouldNotOpenFile);

  DSFCallbacks_t cb = dsf_recorder::table();
  dsf_recorder rec;
  // The file buffer comes from the allocator the caller passes in, and the recorder travels as the
  // reference handed to each callback.
  EXPECT_EQ(DSFReadFile(good.c_str(), [](unsigned n) { return std::malloc(n); }, std::free, &cb, nullptr, &rec), 0);
  EXPECT_FALSE(rec.only("patch").empty());
}

TEST(DsfRead, BadOpcodesFailEvenInAPropertiesPass)
{
  // The commands are decoded in full even when a pass delivers none of them, since each must be
  // understood to find the next.
  const int props_only[] = {dsf_CmdProps, 0};
  const read_result reserved = read_commands([](dsf_command_writer& c) { c.raw({0}); }, props_only);
  EXPECT_EQ(reserved.code, dsf_ErrBadCommand);
  EXPECT_EQ(reserved.out, "DSF ERROR: We hit the reserved command.\n");
  const read_result unknown = read_commands([](dsf_command_writer& c) { c.raw({19}); }, props_only);
  EXPECT_EQ(unknown.code, dsf_ErrBadCommand);
  EXPECT_EQ(unknown.out, "DSF ERROR: We have an unknown command 0x13\n");
  // A pass that fails is not reported as finished.
  EXPECT_TRUE(unknown.rec.only("pass").empty());
}

TEST(DsfRead, PoolSelectFallsBackToThe32BitPools)
{
  dsf_tile_desc t = small_tile();
  // The small tile has one pool of each width, so this one becomes 32-bit pool 1 with no 16-bit
  // partner.
  t.pools32.push_back(exact_pool(4, {500, 600, 0, 1, 501, 601, 0, 1}));
  t.commands.clear();
  t.commands.pool(1);  // only a 32-bit pool 1 exists
  t.commands.junction_offset(0);
  t.commands.definition(0);
  t.commands.chain({0, 1});
  // Selecting a pool that exists only in 32 bits leaves no 16-bit pool selected. Chains read the
  // 32-bit pool and work; an object needs the 16-bit one and fails.
  t.commands.object(0);  // no 16-bit pool now
  const read_result r = read_bytes(DSF_write_mem(t));
  // No subtype was set, so it is still all ones, 4294967295. The segment before the failing
  // command has already been delivered.
  EXPECT_EQ(r.rec.only("seg "), (strings{"seg begin def=0 sub=4294967295 at 500,600,0,1", "seg end 501,601,0,1"}));
  EXPECT_EQ(r.code, dsf_ErrPointOutOfRange);
  EXPECT_EQ(r.out, "DSF ERROR: A command uses points before a pool is selected.\n");

  const read_result beyond = read_commands([](dsf_command_writer& c) { c.pool(2); });
  EXPECT_EQ(beyond.code, dsf_ErrPoolOutOfRange);
  EXPECT_EQ(beyond.out,
            "DSF ERROR: Pool out of range at pool select.  Desired = 2.  Normal pools = 1.  32-bit pools = 1.\n");
}

TEST(DsfRead, ChainsSplitAtJunctions)
{
  dsf_tile_desc t = small_tile();
  // The fourth plane is the junction id, and 0 marks a shape point. Points 0, 3 and 5 carry 5, 7
  // and 9, so the chain splits at point 3, which ends one segment and begins the next.
  t.pools32 = {exact_pool(4, {0, 0, 0, 5, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 7, 4, 0, 0, 0, 5, 0, 0, 9})};
  t.commands.clear();
  t.commands.pool(0);
  t.commands.junction_offset(0);
  t.commands.definition(0);
  t.commands.road_subtype(2);
  t.commands.chain_range(0, 6);
  t.commands.chain({1, 2});  // shape points at both ends: a warning, and the read goes on
  const read_result r = read_bytes(DSF_write_mem(t));
  ASSERT_EQ(r.code, dsf_ErrOK) << r.out;
  const strings expected = {"seg begin def=0 sub=2 at 0,0,0,5", "seg shape 1,0,0,0", "seg shape 2,0,0,0",
                            "seg end 3,0,0,7",  "seg begin def=0 sub=2 at 3,0,0,7", "seg shape 4,0,0,0",
                            "seg end 5,0,0,9",  "seg shape 1,0,0,0", "seg shape 2,0,0,0"};
  EXPECT_EQ(r.rec.only("seg "), expected);
  // One message for each end of the second chain. Its points still arrive as shapes, with no begin
  // or end around them.
  EXPECT_EQ(r.out, "DSF ERROR: Road contains a shape point for one of it's ends.\n"
                   "DSF ERROR: Road contains a shape point for one of it's ends.\n");
}

TEST(DsfRead, PatchFlagsAndRangeStayUntilChanged)
{
  const read_result r = read_commands([](dsf_command_writer& c) {
    c.pool(0);
    c.definition(0);
    c.patch(1, 0.0f, 5000.0f);
    c.patch();
    // Only the flags change here; the range 0 to 5000 is kept from the first patch. Each new patch
    // first closes the one before it.
    c.patch(2);
  });
  ASSERT_EQ(r.code, dsf_ErrOK) << r.out;
  const strings expected = {"patch def=0 lod=0,5000 flags=1 planes=5", "end patch",
                            "patch def=0 lod=0,5000 flags=1 planes=5", "end patch",
                            "patch def=0 lod=0,5000 flags=2 planes=5", "end patch"};
  strings got;
  for (const std::string& e : r.rec.events)
    if (e.find("patch") != std::string::npos) got.push_back(e);
  EXPECT_EQ(got, expected);
}

TEST(DsfRead, CrossPoolTrianglesCheckTheirPoolInEveryPass)
{
  dsf_tile_desc t = small_tile();
  t.pools16.push_back(exact_pool(5, {90, 91, 92, 0, 0}));
  t.commands.clear();
  t.commands.pool(0);
  t.commands.definition(0);
  t.commands.patch();
  // Each pair is a pool and a point in it, so the middle corner comes from the second pool.
  t.commands.triangles_cross_pool(dsf_Tri, {{0, 0}, {1, 0}, {0, 3}});
  const read_result good = read_bytes(DSF_write_mem(t));
  ASSERT_EQ(good.code, dsf_ErrOK) << good.out;
  EXPECT_EQ(good.rec.only("v "), (strings{"v 10,20,30,0,0", "v 90,91,92,0,0", "v 13,23,33,1,1"}));

  t.commands.triangles_cross_pool(dsf_TriFan, {{0, 0}, {5, 0}, {0, 1}});
  // No triangle would be delivered in this pass, yet pool 5 is refused: the check belongs to
  // decoding, not to delivery.
  const int props_only[] = {dsf_CmdProps, 0};
  const read_result bad = read_bytes(DSF_write_mem(t), props_only);
  EXPECT_EQ(bad.code, dsf_ErrPoolOutOfRange);
  EXPECT_EQ(bad.out, "DSF ERROR: Pool out of range at triange fan cross-pool.  Desired = 5.  Normal pools = 2.\n");
}

TEST(DsfRead, OverrunningCommentClosesTheOpenPatch)
{
  const read_result r = read_commands([](dsf_command_writer& c) {
    c.pool(0);
    c.definition(0);
    c.patch();
    // The comment claims 200 bytes but only one follows, so skipping it would pass the end of the
    // commands.
    c.raw({dsf_Comment8, 200, 'x'});
  });
  EXPECT_EQ(r.code, dsf_ErrMisformattedCommandAtom);
  // An error still ends the open patch, so a client that allocates at the beginning of a patch
  // gets its matching end.
  EXPECT_EQ(r.rec.events.back(), "end patch");
  EXPECT_EQ(r.out, "DSF ERROR: We overran the command atom.\n");
}

TEST(DsfRead, ScalingAtomOfPartialPairs)
{
  // One pool of two planes, its scaling the last atom of the geodata: cut
  // the scaling to 12 content bytes.
  dsf_tile_desc t = small_tile();
  t.pools16 = {exact_pool(2, {1, 2})};
  t.pools32.clear();
  t.commands.clear();
  std::vector<char> f = DSF_write_mem(t);
  const std::size_t scal = atom_offset(f, dsf_SCAL);
  // An atom's length includes its 8-byte header. Two planes with a scale and an offset of 4 bytes
  // each make 16, so 24 in all; a length of 20 leaves one and a half pairs.
  ASSERT_EQ(get_u32(f, scal + 4), 24u);
  put_u32(f, scal + 4, 20);
  const read_result r = read_bytes(f);
  EXPECT_EQ(r.code, dsf_ErrMisformattedScalingAtom);
  EXPECT_EQ(r.out, "DSF ERROR: We overran our 16-bit scaling atom.\n");
}

// Runs once for each entry of kHostile; a new damaged file needs only a new entry there.
class DsfHostile : public testing::TestWithParam<hostile_case> {};

TEST_P(DsfHostile, IsRefusedWithAMessage)
{
  const hostile_case& c = GetParam();
  // The bytes sit in a buffer of their own size, so the sanitizer sees any
  // read past them.
  const read_result r = read_bytes(hostile_bytes(c), kLoaderPasses);
  EXPECT_EQ(r.code, c.code) << r.out;
  // rfind with position 0 tests the prefix only: some message must be printed, but its wording is
  // left open.
  EXPECT_EQ(r.out.rfind("DSF ERROR: ", 0), 0u) << r.out;
}

std::string case_name(const testing::TestParamInfo<hostile_case>& info)
{
  std::string s;
  // Googletest accepts only letters, digits and underscores in these names, and they must be
  // unique, so two cases may not differ in punctuation alone. The cast is needed because isalnum
  // is undefined for negative char values.
  for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return s;
}

INSTANTIATE_TEST_SUITE_P(Cases, DsfHostile, testing::ValuesIn(kHostile), case_name);

}  // namespace
