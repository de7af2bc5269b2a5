// Number scanning speed of xmap_class over a large text file of the shape
// scenery and navigation data take: lines of decimal numbers.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "utl/xmap.h"

namespace {

// Measures text number parsing by generating one file of random numeric lines and timing two ways
// of reading it. Both benchmarks share the file through data(), which builds it on first use,
// outside the timed loops. Each iteration opens a new xmap_class, so the cost of opening counts,
// and the throughput is bytes of file per second.
constexpr int data_lines = 2'000'000;

// The data file, written once per run into a temporary folder and removed
// at exit.
class number_file {
 public:
  number_file()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "zv_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    path_ = folder_ + "/numbers.txt";
    std::ofstream out(path_, std::ios::binary);
    std::srand(7);
    char line[128];
    for (int i = 0; i < data_lines; ++i) {
      // The longest line, such as "179.999999 -89.9999 99999 999.9" with its newline, takes 32
      // bytes, well inside the buffer.
      const int n = std::snprintf(line, sizeof line, "%d.%06d -%d.%04d %d %d.%d\n", std::rand() % 180,
                                  std::rand() % 1000000, std::rand() % 90, std::rand() % 10000,
                                  std::rand() % 100000, std::rand() % 1000, std::rand() % 10);
      out.write(line, n);
    }
    // Closing flushes the stream's buffer; file_size would otherwise miss bytes not yet written.
    out.close();
    size_ = static_cast<long>(std::filesystem::file_size(path_));
  }
  ~number_file() { std::filesystem::remove_all(folder_); }

  const std::string& path() const { return path_; }
  long size() const { return size_; }

 private:
  std::string folder_;
  std::string path_;
  long size_ = 0;
};

const number_file& data()
{
  static const number_file file;
  return file;
}

void BM_xmap_number_scan(benchmark::State& state)
{
  const number_file& file = data();
  for (auto _ : state) {
    xmap_class x(file.path());
    double sum = 0;
    while (!x.at_end()) {
      // The four scans follow the column order of the written lines, the third being the integer.
      sum += x.TXT_dob_scan();
      sum += x.TXT_flt_scan();
      sum += x.TXT_int_scan();
      sum += x.TXT_flt_scan();
      x.TXT_str_scan_eoln();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_xmap_number_scan)->Unit(benchmark::kMillisecond);

void BM_xmap_number_scan_sci(benchmark::State& state)
{
  const number_file& file = data();
  for (auto _ : state) {
    xmap_class x(file.path());
    double sum = 0;
    while (!x.at_end()) {
      // The same four columns, integer included, all go through the one scanner.
      for (int i = 0; i < 4; ++i) sum += x.TXT_dob_scan_sci();
      x.TXT_str_scan_eoln();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_xmap_number_scan_sci)->Unit(benchmark::kMillisecond);

}  // namespace
