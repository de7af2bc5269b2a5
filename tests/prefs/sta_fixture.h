#pragma once
// Binary state files in a test's own install folder: aircraft recordings
// made of recognisable records, the file's bytes, and a converter that
// turns a written file into the big-endian form a reader must accept.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "placement/reset_flt.h"
#include "prefs_fixture.h"
#include "prefs/sta_block.h"
#include "prefs/sta_bytes.h"
#include "prefs/stls.h"
#include "shell/shared_constants.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "utl/geoid.h"

inline constexpr std::size_t sta_file_header = 5;
inline constexpr std::size_t sta_file_min = sta_file_header + sta_block_bytes;  // 973

class sta_test : public prefs_test {
 protected:
  void SetUp() override
  {
    prefs_test::SetUp();
    saved_start_apt = stls.start_apt;
    std::filesystem::create_directories(dir.path() / out_path / "situations");
    for (snap_class& s : snap) s.zero_path();
    sta_carried = sta_block{};
    stg.num_acf = 1;
    stg.save_preferences = 1;
    geoid.radius = 6378145.0;
    geoid.gm = 3.9860e14f;
    stls.start_apt = "KSEA";
    stg.current_apt = 0;
    reset_flt.rwy = reset_flt.backwards = 0;
  }
  void TearDown() override
  {
    stls.start_apt = saved_start_apt;
    prefs_test::TearDown();
  }
  std::string saved_start_apt;

  // A record whose bytes all depend on the slot and the sample, with the
  // time stamp 10 + k / 10 seconds.
  static shot_struct make_shot(int slot, int k)
  {
    shot_struct s;
    for (int i = 0; i < shot_lead_count; ++i) s.lead[i] = static_cast<float>(slot * 1000 + k + i);
    s.flts[0] = 10.0f + static_cast<float>(k) / 10.0f;
    for (int i = 1; i < shot_flt_count; ++i) s.flts[i] = static_cast<float>(k % 7) * 0.5f + static_cast<float>(i);
    s.dobs[0] = 47.5 + k * 1e-5;
    s.ints[0] = slot;
    for (int i = 0; i < shot_byt_count; ++i) s.byts[i] = static_cast<std::uint8_t>(i < 40 ? k : slot);
    std::snprintf(s.acf_path, sizeof s.acf_path, "Aircraft/Test/slot%d.acf", slot);
    return s;
  }

  static void record(int slot, int count)
  {
    for (int k = 0; k < count; ++k) snap[static_cast<std::size_t>(slot)].append(make_shot(slot, k));
  }

  // Sample k of a slot in its stored form.
  static shot_buffer stored(int slot, int k)
  {
    shot_struct s;
    snap[static_cast<std::size_t>(slot)].snap_get(k, s);
    shot_buffer b;
    shot_to_bytes(s, b.data());
    return b;
  }

  std::filesystem::path full(const std::string& rel) const { return dir.path() / rel; }

  std::vector<unsigned char> bytes_of(const std::string& rel) const
  {
    std::ifstream in(full(rel), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void put_bytes(const std::string& rel, const std::vector<unsigned char>& b) const
  {
    std::ofstream(full(rel), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(b.data()),
                                                                        static_cast<std::streamsize>(b.size()));
  }

  // The current state block as a file would carry it.
  static std::string state_bytes()
  {
    std::string out;
    sta_writer w(out);
    struct {
      sta_writer& w;
      void i32(std::int32_t& v) { w.i32(v); }
      void f32(float& v) { w.f32(v); }
      void f64(double& v) { w.f64(v); }
      void bytes(void* p, std::size_t n) { w.bytes(p, n); }
    } io{w};
    sta_block b = sta_gather();
    sta_fields(io, b);
    return out + stls.start_apt;
  }

  static std::int32_t le32_at(const std::vector<unsigned char>& b, std::size_t at)
  {
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
  }

  // A written file rewritten as a big-endian writer would have made it:
  // "a", every number of the header, the state block and the counts
  // reversed, records left as they are.
  static std::vector<unsigned char> to_big_endian(std::vector<unsigned char> b, int slots)
  {
    struct {
      unsigned char* at;
      void rev(std::size_t n)
      {
        std::reverse(at, at + n);
        at += n;
      }
      void i32(std::int32_t&) { rev(4); }
      void f32(float&) { rev(4); }
      void f64(double&) { rev(8); }
      void bytes(void*, std::size_t n) { at += n; }
    } io{b.data() + 1};
    b[0] = 'a';
    io.rev(4);
    sta_block scratch;
    sta_fields(io, scratch);
    for (int p = 0; p < slots; ++p) {
      const std::int32_t n = le32_at(b, static_cast<std::size_t>(io.at - b.data()));
      io.rev(4);
      io.at += static_cast<std::size_t>(std::max(n, 0)) * shot_bytes;
    }
    return b;
  }
};
