/*
 * Checks a pool that hands out zeroed, aligned blocks from large chunks and takes no memory before
 * the first request. Each test drives allocate and then compares the counters for allocated, used,
 * wasted and ready bytes, which must always add up once the link in every chunk is counted.
 */
#include "utl/lazy_mempool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "shell/shell_globals.h"
#include "support/temp_dir.h"

namespace {

constexpr int chunk = lazy_mempool_chunk_size;
// What one chunk can hand out: its link takes up the rest.
constexpr int room = chunk - UTL_lazy_mempool::link_size;

bool all_zero(const void* block, int n)
{
  const auto* bytes = static_cast<const unsigned char*>(block);
  for (int i = 0; i < n; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

TEST(LazyMempool, TakesNothingUntilTheFirstRequest)
{
  UTL_lazy_mempool pool(chunk);
  EXPECT_EQ(pool.allocated(), 0);
  EXPECT_EQ(pool.ready(), 0);
}

TEST(LazyMempool, FirstRequestTakesOneChunk)
{
  UTL_lazy_mempool pool(chunk);
  void* block = pool.allocate(24);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(all_zero(block, 24));
  EXPECT_EQ(pool.allocated(), chunk);
  EXPECT_EQ(pool.ready(), room - 24);
  EXPECT_EQ(pool.used(), 24);
  EXPECT_EQ(pool.wasted(), 0);
}

TEST(LazyMempool, RequestThatFitsExactlyStaysInTheChunkOneMoreOpensANewOne)
{
  UTL_lazy_mempool pool(chunk);
  pool.allocate(16);
  // Measured from the pool, so the exact fit below does not depend on how the pool rounds sizes.
  const int left = pool.ready();
  pool.allocate(left);
  EXPECT_EQ(pool.ready(), 0);
  EXPECT_EQ(pool.allocated(), chunk);

  UTL_lazy_mempool other(chunk);
  other.allocate(16);
  // One byte too many: a second chunk is opened, and the unused end of the first counts as wasted.
  other.allocate(left + 1);
  EXPECT_EQ(other.allocated(), 2 * chunk);
  EXPECT_EQ(other.wasted(), left);
}

TEST(LazyMempool, BlocksAreZeroAlignedAndDisjointAcrossChunks)
{
  UTL_lazy_mempool pool(chunk);
  struct block {
    unsigned char* data;
    int size;
  };
  std::vector<block> blocks;
  // Sizes 1, 3 and 5 would push the next block off alignment if they were not rounded up. One
  // round asks for 5185 bytes, so sixty rounds take about 311000 and run through several chunks.
  const int sizes[] = {1, 3, 4, 12, 8, 20, 36, 5, 1000, 4096};
  for (int round = 0; round < 60; ++round)
    for (int n : sizes) {
      auto* data = static_cast<unsigned char*>(pool.allocate(n));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(data) % alignof(double), 0u) << n;
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(data) % alignof(void*), 0u) << n;
      ASSERT_TRUE(all_zero(data, n)) << n;
      // Each block gets its own number as fill, modulo 256, so neighbours differ and an overlap
      // shows either here as non-zero bytes or in the pass below.
      std::memset(data, static_cast<int>(blocks.size() & 0xff), n);
      blocks.push_back({data, n});
    }
  ASSERT_GT(pool.allocated(), 5 * chunk);
  // No block was overwritten by a later one.
  for (std::size_t i = 0; i < blocks.size(); ++i)
    for (int b = 0; b < blocks[i].size; ++b) ASSERT_EQ(blocks[i].data[b], static_cast<unsigned char>(i & 0xff));
  // Dividing by the chunk size counts the links. This works because no request here is larger than
  // a chunk.
  EXPECT_EQ(pool.used() + pool.wasted() + pool.ready() + pool.allocated() / chunk * UTL_lazy_mempool::link_size,
            pool.allocated());
}

TEST(LazyMempool, RequestLargerThanAChunkGetsItsOwn)
{
  UTL_lazy_mempool pool(chunk);
  pool.allocate(100);
  // Kept to show that the oversized request does not use up or abandon the current chunk.
  const int ready_before = pool.ready();
  const int big = 3 * chunk;
  auto* data = static_cast<unsigned char*>(pool.allocate(big));
  EXPECT_TRUE(all_zero(data, big));
  std::memset(data, 0xab, big);  // the whole block is ours
  EXPECT_EQ(pool.ready(), ready_before);  // the current chunk keeps serving
  EXPECT_EQ(pool.allocated(), chunk + UTL_lazy_mempool::link_size + big);
  // Two links: one for the normal chunk and one for the block of its own.
  EXPECT_EQ(pool.used() + pool.wasted() + pool.ready() + 2 * UTL_lazy_mempool::link_size, pool.allocated());

  auto* small = static_cast<unsigned char*>(pool.allocate(8));
  // Still zero after the big block was filled with 0xab, so the two do not overlap.
  EXPECT_TRUE(all_zero(small, 8));
  EXPECT_EQ(pool.ready(), ready_before - 8);
}

TEST(LazyMempool, DumpWritesTheFourCounters)
{
  temp_dir dir;
  const auto log = dir.path() / "Log.txt";
  xer.open(log);
  {
    UTL_lazy_mempool pool(chunk);
    pool.allocate(40);
    pool.dump();
  }
  // Closed before reading, so the text has left the stream's buffer.
  xer.close();
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  // The first number is the whole chunk, link included, while the ready figure leaves out the link
  // and the 40 bytes in use.
  EXPECT_EQ(text.str(),
            "Total memory allocated: 32768\n"
            "Total used allocated: 40\n"
            "Total wasted memory: 0\n"
            "Total ready memory: " + std::to_string(room - 40) + "\n");
}

}  // namespace
