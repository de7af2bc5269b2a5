#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "ogl/ogl_chunky_buffer.h"
#include "support/alert_catcher.h"

namespace {

struct owner {
  uint32_t offset = 99, size = 99;
};

void fill(OGL_chunkybuffer::subregion_t* r, int n, unsigned char value)
{
  std::memset(OGL_chunkybuffer::append(r, n), value, n);
}

TEST(ChunkyBuffer, PacksAlignedRegionsWithGap)
{
  OGL_chunkybuffer buf;
  owner a, b;
  fill(buf.new_subregion(&a.offset, &a.size, 24), 120, 0xAA);
  fill(buf.new_subregion(&b.offset, &b.size, 28), 56, 0xBB);
  buf.finalize_mem();
  EXPECT_EQ(a.offset, 0u);
  EXPECT_EQ(a.size, 120u);
  EXPECT_EQ(b.offset, 140u);
  EXPECT_EQ(b.size, 56u);
  ASSERT_EQ(buf.size, 196);
  EXPECT_EQ(buf.address[119], 0xAA);
  EXPECT_EQ(buf.address[140], 0xBB);
  EXPECT_EQ(buf.address[195], 0xBB);
  EXPECT_EQ(buf.first_subregion, nullptr);
}

TEST(ChunkyBuffer, WriteThatDoesNotFitStartsNewBlockAndPacksContiguously)
{
  OGL_chunkybuffer buf;
  owner o;
  auto* r = buf.new_subregion(&o.offset, &o.size, 0);
  unsigned char* first = OGL_chunkybuffer::append(r, 1000);
  for (int i = 0; i < 1000; ++i) first[i] = static_cast<unsigned char>(i);
  unsigned char* second = OGL_chunkybuffer::append(r, 30);
  for (int i = 0; i < 30; ++i) second[i] = static_cast<unsigned char>(1000 + i);
  EXPECT_NE(r->first, r->last);            // 24 bytes free were not enough
  EXPECT_EQ(r->first->free, 24);           // and stay empty
  EXPECT_EQ(OGL_chunkybuffer::subregion_size_debug(r), 1030);
  // A request larger than a block gets a block of its own size.
  owner big;
  auto* rb = buf.new_subregion(&big.offset, &big.size, 0);
  OGL_chunkybuffer::append(rb, 10);
  OGL_chunkybuffer::append(rb, 5000);
  EXPECT_EQ(rb->last->capacity, 5000);
  buf.finalize_mem();
  EXPECT_EQ(o.size, 1030u);
  for (int i = 0; i < 1030; ++i) ASSERT_EQ(buf.address[i], static_cast<unsigned char>(i)) << i;
  EXPECT_EQ(big.offset, 1030u);
  EXPECT_EQ(big.size, 5010u);
}

TEST(ChunkyBuffer, EmptyBufferPacksToNothing)
{
  OGL_chunkybuffer buf;
  owner o;
  buf.new_subregion(&o.offset, &o.size, 16);
  buf.finalize_vbo(1);  // no bytes: no buffer object, so no GL needed
  EXPECT_EQ(o.offset, 0u);
  EXPECT_EQ(o.size, 0u);
  EXPECT_EQ(buf.size, 0);
  EXPECT_EQ(buf.address, nullptr);
  EXPECT_EQ(buf.buffer_name, 0u);
  buf.map();  // memory data: nothing to do
  EXPECT_FALSE(buf.is_mapped());
}

// Fails the allocation numbered `fail_at` (counting from 1).
int allocations = 0, fail_at = 0;
void* failing_malloc(std::size_t bytes)
{
  return ++allocations == fail_at ? nullptr : std::malloc(bytes);
}

class ChunkyBufferOutOfMemory : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override
  {
    allocations = 0;
    fail_at = GetParam();
    ogl_chunky_malloc = failing_malloc;
  }
  void TearDown() override { ogl_chunky_malloc = std::malloc; }
};

// Allocations: 1 record, 2 first block, 3 block for the large write, 4 the
// packed block. Each failure is a crash alert, never a null written into.
TEST_P(ChunkyBufferOutOfMemory, IsReportedAsCrashAlert)
{
  alert_catcher catcher;
  OGL_chunkybuffer buf;
  owner o;
  try {
    auto* r = buf.new_subregion(&o.offset, &o.size, 0);
    fill(r, 2000, 1);
    buf.finalize_mem();
    FAIL() << "no alert";
  } catch (const alert_catcher::fatal& f) {
    EXPECT_EQ(f.message.kind, t_crash);
    EXPECT_EQ(f.message.lines[0], "Zarvex has run out of memory.");
  }
  EXPECT_EQ(allocations, GetParam());
}
INSTANTIATE_TEST_SUITE_P(EachAllocation, ChunkyBufferOutOfMemory, ::testing::Values(1, 2, 3, 4));

}  // namespace
