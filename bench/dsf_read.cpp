// Reading a generated binary tile of about 1.16M terrain triangles (36
// pools of 128 x 128 points, five planes each) with the tile loader's two
// passes and callbacks that only count and touch each coordinate: ms per
// read of the bytes in memory, and of a 7z archive unpacked first. The
// counters give the file size and the process's peak resident size.
#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../fuzz/dsf_fuzz_input.h"
#include "dsf/dsf_writer.h"
#include "files/archive_7z.h"

namespace {

// Generates a square tile in memory, encodes it once, and times decoding it straight from those
// bytes, decoding it by way of a 7z file, and encoding it. The two read benchmarks share the
// encoded bytes, the pass list and a report step, so their figures differ by the unpacking. Points
// and indices are laid out so that a pool's 16,384 points fit 16-bit indices.
constexpr int kSide = 128;   // points per side of one pool
constexpr int kBlocks = 6;   // pools per side of the tile
// Handed to DSFReadMem without a length; the two passes are followed by a 0.
constexpr int kPasses[] = {0x8F, 0x3C, 0};

dsf_tile_desc big_tile()
{
  dsf_tile_desc t;
  t.properties = {{"sim/west", "-123"}, {"sim/south", "47"}, {"sim/east", "-122"}, {"sim/north", "48"}};
  t.terrain_defs = {"terrain/grass.ter"};
  // There are 6 * 127 = 762 steps across the degree. Neighbouring pools repeat their common edge:
  // column 127 of pool 0 and column 0 of pool 1 are both step 127, so the ground has no gaps.
  const double step = 1.0 / (kBlocks * (kSide - 1));
  for (int by = 0; by < kBlocks; ++by) {
    for (int bx = 0; bx < kBlocks; ++bx) {
      dsf_point_pool& pool = t.pools16.emplace_back();
      pool.planes = 5;
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
          const double lon = -123.0 + (bx * (kSide - 1) + x) * step;
          const double lat = 47.0 + (by * (kSide - 1) + y) * step;
          const double h = 300.0 + 250.0 * std::sin(lon * 40.0) * std::cos(lat * 30.0);
          pool.points.insert(pool.points.end(), {lon, lat, h, 0.1 * std::sin(lon * 9.0), 0.1 * std::cos(lat * 7.0)});
        }
      }
    }
  }
  dsf_command_writer& c = t.commands;
  // Set once before the loop, which then selects a pool and opens a patch for each block.
  c.definition(0);
  std::vector<std::uint16_t> row;
  for (int b = 0; b < kBlocks * kBlocks; ++b) {
    c.pool(static_cast<std::uint16_t>(b));
    c.patch();
    for (int y = 0; y + 1 < kSide; ++y) {
      row.clear();
      for (int x = 0; x + 1 < kSide; ++x) {
        // A cell's corners are p, p + 1, p + 128 and p + 129. Cell 0 gives the triangles 0, 1, 128
        // and 1, 129, 128. The last cell has p = 16254 and so reaches 16383, the pool's last
        // point. A row makes 127 * 6 = 762 indices.
        const auto p = static_cast<std::uint16_t>(y * kSide + x);
        row.insert(row.end(), {p, static_cast<std::uint16_t>(p + 1), static_cast<std::uint16_t>(p + kSide),
                               static_cast<std::uint16_t>(p + 1), static_cast<std::uint16_t>(p + kSide + 1),
                               static_cast<std::uint16_t>(p + kSide)});
      }
      c.triangles(dsf_Tri, row.data(), row.size());
    }
  }
  return t;
}

const std::vector<char>& tile_bytes()
{
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Both read benchmarks call this before their timed loops.
  static const std::vector<char> bytes = DSF_write_mem(big_tile());
  return bytes;
}

void report(benchmark::State& state, std::size_t file_bytes)
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["file_MB"] = static_cast<double>(file_bytes) / (1 << 20);
  // On Linux ru_maxrss is in kilobytes and is the highest value since the process started, so it
  // includes generating the tile and any benchmark that ran earlier.
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_dsf_read_raw(benchmark::State& state)
{
  const std::vector<char>& bytes = tile_bytes();
  DSFCallbacks_t cb = dsf_fuzz_callbacks();
  for (auto _ : state) {
    // A fresh tally per read keeps sums from carrying over between iterations.
    dsf_fuzz_tally tally;
    if (DSFReadMem(bytes.data(), bytes.data() + bytes.size(), &cb, kPasses, &tally) != dsf_ErrOK)
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(tally.sum);
  }
  report(state, bytes.size());
}
BENCHMARK(BM_dsf_read_raw)->Unit(benchmark::kMillisecond);

// The tile as the single entry of a 7z archive in a temporary file.
std::string archived_tile()
{
  const std::vector<char>& bytes = tile_bytes();
  // A writable array, because mkstemp replaces the X characters in place. The descriptor is closed
  // at once, since libarchive opens the file again by name. The caller removes the file.
  char path[] = "/tmp/bench_dsf_XXXXXX";
  close(mkstemp(path));
  archive* a = archive_write_new();
  archive_write_set_format_7zip(a);
  archive_write_open_filename(a, path);
  archive_entry* e = archive_entry_new();
  archive_entry_set_pathname(e, "+47-123.dsf");
  archive_entry_set_filetype(e, AE_IFREG);
  archive_entry_set_perm(e, 0644);
  // The entry's size and type have to be set before the header is written, and the header goes
  // before the data.
  archive_entry_set_size(e, static_cast<la_int64_t>(bytes.size()));
  archive_write_header(a, e);
  archive_write_data(a, bytes.data(), bytes.size());
  archive_entry_free(e);
  archive_write_close(a);
  archive_write_free(a);
  return path;
}

void BM_dsf_read_7z(benchmark::State& state)
{
  const std::string path = archived_tile();
  DSFCallbacks_t cb = dsf_fuzz_callbacks();
  for (auto _ : state) {
    char* begin = nullptr;
    char* end = nullptr;
    dsf_fuzz_tally tally;
    // The read runs only if unpacking returned 0. Both steps are timed, as is the free below,
    // which does nothing if begin is still null.
    if (p7z_to_mem(path, &begin, &end, dsf_MaxUnpackedSize) != 0 ||
        DSFReadMem(begin, end, &cb, kPasses, &tally) != dsf_ErrOK)
      state.SkipWithError("read failed");
    std::free(begin);
    benchmark::DoNotOptimize(tally.sum);
  }
  // This measures the compressed archive, so file_MB is not comparable with the raw benchmark's.
  // The file is deleted once its size is known.
  FILE* f = std::fopen(path.c_str(), "rb");
  std::fseek(f, 0, SEEK_END);
  const long archive_bytes = std::ftell(f);
  std::fclose(f);
  std::remove(path.c_str());
  report(state, static_cast<std::size_t>(archive_bytes));
}
BENCHMARK(BM_dsf_read_7z)->Unit(benchmark::kMillisecond);

void BM_dsf_write(benchmark::State& state)
{
  // The description is built once outside the loop, leaving the encoding and the release of its
  // result to be timed.
  const dsf_tile_desc t = big_tile();
  for (auto _ : state) benchmark::DoNotOptimize(DSF_write_mem(t).size());
}
BENCHMARK(BM_dsf_write)->Unit(benchmark::kMillisecond);

}  // namespace
