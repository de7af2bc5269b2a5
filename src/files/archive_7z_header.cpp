/*
 * Walks the header of a 7z archive and turns away counts, sizes and coder memory beyond fixed
 * limits. p7z_header_fits reads the start header, loads the header it points to and, when that one
 * is encoded, decodes it in memory first; both ways end in p7z_plain_header_fits. The parsing is
 * done by header_walk, whose cursor only moves forward, so its methods must be called in the order
 * of the records. A failed read returns false straight up the chain, and the first reason noted is
 * the one reported.
 */
#include "files/archive_7z_header.h"

#include <lzma.h>
#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Property codes of the 7z header.
enum : unsigned {
  k_end = 0x00,
  k_header = 0x01,
  k_archive_properties = 0x02,
  k_additional_streams = 0x03,
  k_main_streams = 0x04,
  k_files_info = 0x05,
  k_pack_info = 0x06,
  k_unpack_info = 0x07,
  k_substreams_info = 0x08,
  k_size = 0x09,
  k_crc = 0x0a,
  k_folder = 0x0b,
  k_coders_unpack_size = 0x0c,
  k_num_unpack_stream = 0x0d,
  k_encoded_header = 0x17,
};

constexpr std::size_t start_header_bytes = 32;
constexpr unsigned char signature[6] = {'7', 'z', 0xbc, 0xaf, 0x27, 0x1c};
// libarchive decodes at most four coders a folder; a few more costs nothing.
constexpr std::uint64_t max_coders = 32;
// With at most 32 coders of 32 streams each, a folder's stream totals stay within 1024, which
// bounds the loops over them.
constexpr std::uint64_t max_coder_streams = 32;
// 7-Zip's own largest LZMA dictionary and PPMd model: every archive it can
// make stays below, while a forged coder cannot make the decoder reserve
// four gigabytes.
constexpr std::uint64_t max_coder_memory = std::uint64_t{1536} << 20;

// Method ids as folder() builds them, first byte highest: the bytes 03 01 01 give 0x030101.
constexpr std::uint64_t id_copy = 0x00;
constexpr std::uint64_t id_lzma2 = 0x21;
constexpr std::uint64_t id_lzma = 0x030101;
constexpr std::uint64_t id_ppmd = 0x030401;

struct coder_rec {
  std::uint64_t id = 0;
  std::vector<unsigned char> props;
};

// out_streams is the sum over the coders. crc tells substreams_info that this folder's digest was
// already given in the unpack info.
struct folder_rec {
  std::vector<coder_rec> coders;
  std::uint64_t out_streams = 0;
  std::uint64_t unpack_size = 0;  // of the folder's last out stream
  bool crc = false;
};

// pack_pos counts from the end of the start header, not from the start of the file.
struct streams_rec {
  std::uint64_t pack_pos = 0;
  std::vector<std::uint64_t> pack_sizes;
  std::vector<folder_rec> folders;
};

// Holds only pointers into the caller's bytes, which must outlive it. The position is not restored
// after a failure, so a failed walk cannot be resumed.
class header_walk {
 public:
  header_walk(const unsigned char* data, std::size_t size) : p_(data), end_(data + size) {}

  // Keeps the first reason, and returns false so that a check can end with "return fail(...)".
  bool fail(const char* why)
  {
    if (!why_) why_ = why;
    return false;
  }
  const char* why() const { return why_ ? why_ : "damaged header"; }

  bool byte(unsigned& b)
  {
    if (p_ == end_) return fail("header ends early");
    b = *p_++;
    return true;
  }

  // A number: as many leading one bits in the first byte as bytes follow,
  // little-endian, the first byte's remaining bits on top.
  bool number(std::uint64_t& v)
  {
    unsigned first = 0;
    if (!byte(first)) return false;
    v = 0;
    unsigned mask = 0x80;
    // For the bytes 81 02 the top bit is set, so 02 becomes the low byte; the next bit is clear,
    // so the remaining 01 goes on top: 0x102, or 258. A first byte of ff leaves no bits of its own
    // and takes eight more bytes, ending the loop normally.
    for (int i = 0; i < 8; ++i, mask >>= 1) {
      if ((first & mask) == 0) {
        v |= static_cast<std::uint64_t>(first & (mask - 1)) << (8 * i);
        return true;
      }
      unsigned b = 0;
      if (!byte(b)) return false;
      v |= static_cast<std::uint64_t>(b) << (8 * i);
    }
    return true;
  }

  // The limit is checked here, before callers size a vector or run a loop by the number.
  bool count(std::uint64_t& v, std::uint64_t limit, const char* why)
  {
    if (!number(v)) return false;
    if (v > limit) return fail(why);
    return true;
  }

  bool skip(std::uint64_t n)
  {
    // Comparing with the bytes left before moving keeps a huge n from carrying p_ past end_.
    if (n > static_cast<std::uint64_t>(end_ - p_)) return fail("header ends early");
    p_ += n;
    return true;
  }

  bool expect(unsigned want)
  {
    unsigned b = 0;
    if (!byte(b)) return false;
    if (b != want) return fail("unexpected record in header");
    return true;
  }

  // A digest list of n entries; defined gets a flag per entry.
  bool digests(std::uint64_t n, std::vector<bool>* defined)
  {
    unsigned all = 0;
    if (!byte(all)) return false;
    std::uint64_t present = n;
    if (defined) defined->assign(static_cast<std::size_t>(n), all != 0);
    // A zero first byte means that a bit list follows, highest bit first. With n = 3 and the byte
    // a0, entries 0 and 2 have digests, so 8 bytes are skipped. A nonzero first byte means that
    // every entry has one and there is no list.
    if (all == 0) {
      present = 0;
      unsigned bits = 0;
      for (std::uint64_t i = 0; i < n; ++i) {
        if (i % 8 == 0 && !byte(bits)) return false;
        const bool on = (bits >> (7 - i % 8)) & 1;
        present += on;
        if (defined) (*defined)[static_cast<std::size_t>(i)] = on;
      }
    }
    return skip(4 * present);
  }

  bool pack_info(streams_rec& s)
  {
    std::uint64_t n = 0;
    if (!number(s.pack_pos) || !count(n, p7z_header_max_count, "too many packed streams")) return false;
    for (;;) {
      unsigned id = 0;
      if (!byte(id)) return false;
      if (id == k_end) return true;
      if (id == k_size) {
        // Without a size record pack_sizes stays empty, which p7z_header_fits checks before it
        // takes the first size.
        s.pack_sizes.assign(static_cast<std::size_t>(n), 0);
        for (std::uint64_t& size : s.pack_sizes)
          if (!number(size)) return false;
      } else if (id == k_crc) {
        if (!digests(n, nullptr)) return false;
      } else {
        return fail("unexpected record in pack info");
      }
    }
  }

  bool coder_memory_fits(const coder_rec& c)
  {
    // Stays 0, and so passes, for other coders and for properties too short to hold a size. For
    // LZMA and PPMd the size is in property bytes 1 to 4, low byte first; byte 0 holds other
    // settings.
    std::uint64_t memory = 0;
    if (c.id == id_lzma && c.props.size() >= 5) {
      for (int i = 0; i < 4; ++i) memory |= static_cast<std::uint64_t>(c.props[1 + i]) << (8 * i);
    } else if (c.id == id_lzma2 && !c.props.empty()) {
      const unsigned bits = c.props[0];
      if (bits > 40) return fail("bad LZMA2 dictionary");
      // Even codes give 2 and odd codes 3, shifted: 24 is 2 << 23 (16 MiB), 25 is 3 << 23 (24
      // MiB). Code 40 would be 4 GiB and is held one byte below. Code 37, exactly 1536 MiB, is the
      // largest that passes the limit.
      memory = bits == 40 ? 0xffffffffu : (std::uint64_t{2} | (bits & 1)) << (bits / 2 + 11);
    } else if (c.id == id_ppmd && c.props.size() >= 5) {
      for (int i = 0; i < 4; ++i) memory |= static_cast<std::uint64_t>(c.props[1 + i]) << (8 * i);
    }
    if (memory > max_coder_memory) return fail("coder asks for too much memory");
    return true;
  }

  bool folder(folder_rec& f)
  {
    std::uint64_t coders = 0;
    if (!count(coders, max_coders, "too many coders")) return false;
    if (coders == 0) return fail("folder without coders");
    std::uint64_t in_total = 0;
    for (std::uint64_t c = 0; c < coders; ++c) {
      unsigned flags = 0;
      if (!byte(flags)) return false;
      if (flags & 0x80) return fail("alternative coder methods");
      coder_rec rec;
      for (unsigned i = 0; i < (flags & 0x0f); ++i) {
        unsigned b = 0;
        if (!byte(b)) return false;
        rec.id = (rec.id << 8) | b;
      }
      // Coders without the 0x10 flag state no stream counts and have one stream each way.
      std::uint64_t in = 1, out = 1;
      if ((flags & 0x10) && (!count(in, max_coder_streams, "too many coder streams") ||
                             !count(out, max_coder_streams, "too many coder streams")))
        return false;
      if (flags & 0x20) {
        std::uint64_t size = 0;
        if (!number(size)) return false;
        // The start is remembered first because skip() both checks the size and moves p_; the copy
        // then lies within the header.
        const unsigned char* at = p_;
        if (!skip(size)) return false;
        rec.props.assign(at, p_);
      }
      if (!coder_memory_fits(rec)) return false;
      in_total += in;
      f.out_streams += out;
      f.coders.push_back(std::move(rec));
    }
    if (f.out_streams == 0) return fail("folder without output");
    // All out streams but one feed another coder's in stream; the one left over is the folder's
    // result. Two coders with one stream each way give one bind pair and 2 - 1 = 1 packed stream.
    // The check that follows keeps that subtraction from wrapping.
    const std::uint64_t bind_pairs = f.out_streams - 1;
    if (in_total < bind_pairs) return fail("folder binds more streams than it has");
    for (std::uint64_t b = 0; b < bind_pairs; ++b) {
      std::uint64_t in_index = 0, out_index = 0;
      if (!number(in_index) || !number(out_index)) return false;
    }
    const std::uint64_t packed = in_total - bind_pairs;
    if (packed == 0) return fail("folder without packed stream");
    // A single packed stream has no index in the header; reading one would swallow the start of
    // the next record.
    if (packed > 1) {
      for (std::uint64_t i = 0; i < packed; ++i) {
        std::uint64_t index = 0;
        if (!number(index)) return false;
      }
    }
    return true;
  }

  bool unpack_info(streams_rec& s)
  {
    std::uint64_t n = 0;
    unsigned external = 0;
    if (!expect(k_folder) || !count(n, p7z_header_max_count, "too many folders") || !byte(external)) return false;
    if (external) return fail("folders kept outside the header");
    s.folders.resize(static_cast<std::size_t>(n));
    for (folder_rec& f : s.folders)
      if (!folder(f)) return false;
    if (!expect(k_coders_unpack_size)) return false;
    // The sizes come after all folder definitions, hence a second pass. Each number overwrites the
    // one before, so sizes 500 and 600 leave 600.
    for (folder_rec& f : s.folders)
      for (std::uint64_t o = 0; o < f.out_streams; ++o)
        if (!number(f.unpack_size)) return false;
    unsigned id = 0;
    if (!byte(id)) return false;
    if (id == k_crc) {
      std::vector<bool> defined;
      if (!digests(n, &defined)) return false;
      for (std::size_t i = 0; i < s.folders.size(); ++i) s.folders[i].crc = defined[i];
      if (!byte(id)) return false;
    }
    if (id != k_end) return fail("unexpected record in unpack info");
    return true;
  }

  bool substreams_info(const streams_rec& s)
  {
    // A folder holds one stream unless a count record says otherwise.
    std::vector<std::uint64_t> per_folder(s.folders.size(), 1);
    unsigned id = 0;
    if (!byte(id)) return false;
    if (id == k_num_unpack_stream) {
      std::uint64_t total = 0;
      for (std::uint64_t& n : per_folder) {
        if (!count(n, p7z_header_max_count, "too many streams")) return false;
        total += n;
        // Checked after each addition, so the total cannot grow far enough to wrap and the loops
        // below stay bounded.
        if (total > p7z_header_max_count) return fail("too many streams");
      }
      if (!byte(id)) return false;
    }
    if (id == k_size) {
      // The last stream's size is not stored, as it follows from the folder's size: three streams
      // have two numbers here, one or none has no number.
      for (std::uint64_t n : per_folder)
        for (std::uint64_t i = 1; i < n; ++i) {
          std::uint64_t size = 0;
          if (!number(size)) return false;
        }
      if (!byte(id)) return false;
    }
    if (id == k_crc) {
      // A folder with a single stream and a known digest is not listed again. Folders of 1 stream
      // with a digest, 1 without and 3 streams leave 0 + 1 + 3 = 4 entries; a wrong count would
      // misplace everything after it.
      std::uint64_t unknown = 0;
      for (std::size_t f = 0; f < per_folder.size(); ++f)
        if (!(per_folder[f] == 1 && s.folders[f].crc)) unknown += per_folder[f];
      if (!digests(unknown, nullptr) || !byte(id)) return false;
    }
    if (id != k_end) return fail("unexpected record in sub-streams info");
    return true;
  }

  // Each section may be absent, but their order is fixed. A section that was read also fetches the
  // id after it, so id is always the next unhandled record.
  bool streams(streams_rec& s)
  {
    unsigned id = 0;
    if (!byte(id)) return false;
    if (id == k_pack_info) {
      if (!pack_info(s) || !byte(id)) return false;
    }
    if (id == k_unpack_info) {
      if (!unpack_info(s) || !byte(id)) return false;
    }
    if (id == k_substreams_info) {
      if (!substreams_info(s) || !byte(id)) return false;
    }
    if (id != k_end) return fail("unexpected record in streams info");
    return true;
  }

  // A plain header up to the file count: what follows it is either bounded
  // by the header's own bytes or by that count.
  bool plain_header()
  {
    if (!expect(k_header)) return false;
    unsigned id = 0;
    if (!byte(id)) return false;
    if (id == k_archive_properties) {
      // Properties are skipped by their stated size until a type of 0 ends the list.
      for (;;) {
        unsigned type = 0;
        std::uint64_t size = 0;
        if (!byte(type)) return false;
        if (type == 0) break;
        if (!number(size) || !skip(size)) return false;
      }
      if (!byte(id)) return false;
    }
    // The parsed records are dropped here; only the checks made on the way matter.
    streams_rec unused;
    if (id == k_additional_streams) {
      if (!streams(unused) || !byte(id)) return false;
    }
    if (id == k_main_streams) {
      streams_rec main;
      if (!streams(main) || !byte(id)) return false;
    }
    if (id == k_end) return true;
    if (id != k_files_info) return fail("unexpected record in header");
    std::uint64_t files = 0;
    return count(files, p7z_header_max_count, "too many files");
  }

 private:
  const unsigned char* p_;
  const unsigned char* end_;
  const char* why_ = nullptr;
};

void say(std::string* why, const char* text)
{
  if (why) *why = text;
}

// Reads a little-endian number of up to eight bytes: 34 12 gives 0x1234.
std::uint64_t le(const unsigned char* p, int bytes)
{
  std::uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return v;
}

// The size of out sets how much is read; a short read counts as failure.
bool read_at(std::FILE* file, std::uint64_t at, std::vector<unsigned char>& out)
{
  if (fseeko(file, static_cast<off_t>(at), SEEK_SET) != 0) return false;
  return std::fread(out.data(), 1, out.size(), file) == out.size();
}

// Decodes the one-coder folder that holds an encoded header. The
// dictionary is held to the header's own size: a longer one could only
// point before the start of the output.
bool decode_header(const coder_rec& coder, const std::vector<unsigned char>& packed, std::vector<unsigned char>& out)
{
  if (coder.id == id_copy) {
    // Packed data may be longer than the header, and the rest is ignored, but it may not be
    // shorter.
    if (packed.size() < out.size()) return false;
    std::copy_n(packed.begin(), out.size(), out.begin());
    return true;
  }
  lzma_filter filters[2] = {};
  filters[0].id = coder.id == id_lzma ? LZMA_FILTER_LZMA1 : LZMA_FILTER_LZMA2;
  // This id ends the filter list for liblzma.
  filters[1].id = LZMA_VLI_UNKNOWN;
  if (lzma_properties_decode(&filters[0], nullptr, coder.props.data(), coder.props.size()) != LZMA_OK) return false;
  auto* options = static_cast<lzma_options_lzma*>(filters[0].options);
  // A 10000-byte header with a 64 MiB dictionary is decoded with 10000 bytes. The inner max keeps
  // the upper bound from falling below the lower one, which std::clamp requires.
  options->dict_size = std::clamp<std::uint32_t>(static_cast<std::uint32_t>(out.size()), LZMA_DICT_SIZE_MIN,
                                                 std::max<std::uint32_t>(options->dict_size, LZMA_DICT_SIZE_MIN));
  lzma_stream strm = LZMA_STREAM_INIT;
  const lzma_ret init = lzma_raw_decoder(&strm, filters);
  // lzma_properties_decode allocated the options with malloc, as no allocator was given; the
  // decoder does not need them once set up, so they go on both outcomes.
  free(filters[0].options);
  if (init != LZMA_OK) return false;
  strm.next_in = packed.data();
  strm.avail_in = packed.size();
  strm.next_out = out.data();
  strm.avail_out = out.size();
  lzma_ret r = LZMA_OK;
  while (r == LZMA_OK && strm.avail_out > 0) {
    const std::size_t before = strm.avail_in + strm.avail_out;
    r = lzma_code(&strm, LZMA_FINISH);
    // A call that neither takes input nor gives output ends the loop, so truncated data cannot
    // keep it running.
    if (r == LZMA_OK && strm.avail_in + strm.avail_out == before) break;
  }
  // A full output is enough, since raw LZMA data need not carry an end marker; an end marker
  // before the output is full is a failure.
  const bool whole = strm.avail_out == 0 && (r == LZMA_OK || r == LZMA_STREAM_END);
  lzma_end(&strm);
  return whole;
}

}  // namespace

bool p7z_plain_header_fits(const unsigned char* data, std::size_t size, std::string* why)
{
  header_walk walk(data, size);
  if (walk.plain_header()) return true;
  say(why, walk.why());
  return false;
}

// Moves the file position, so a caller that reads on must seek first. A failed seek or header read
// returns false without setting why.
bool p7z_header_fits(std::FILE* file, std::string* why)
{
  std::vector<unsigned char> start(start_header_bytes);
  if (!read_at(file, 0, start) || std::memcmp(start.data(), signature, sizeof signature) != 0) {
    say(why, "no 7z archive");
    return false;
  }
  if (fseeko(file, 0, SEEK_END) != 0) return false;
  const off_t end = ftello(file);
  if (end < 0) return false;
  const std::uint64_t file_size = static_cast<std::uint64_t>(end);
  // The offset counts from the end of the 32-byte start header: offset 1000 and size 200 need a
  // file of at least 1232 bytes.
  const std::uint64_t offset = le(start.data() + 12, 8);
  const std::uint64_t size = le(start.data() + 20, 8);
  if (size == 0) return true;  // an empty archive
  // Bounding size first also keeps the sum in the next check from wrapping; there, testing offset
  // first does the same for the subtraction.
  if (size > p7z_header_max_bytes) {
    say(why, "header too large");
    return false;
  }
  if (offset > file_size || file_size - offset < start_header_bytes + size) {
    say(why, "header past the end of the file");
    return false;
  }
  std::vector<unsigned char> header(static_cast<std::size_t>(size));
  if (!read_at(file, start_header_bytes + offset, header)) return false;
  // Reading header[0] is valid because a size of 0 has already returned.
  if (header[0] != k_encoded_header) return p7z_plain_header_fits(header.data(), header.size(), why);

  // The id byte is already handled, so the walk starts behind it. A one-byte header leaves nothing
  // to read and fails at once.
  header_walk walk(header.data() + 1, header.size() - 1);
  streams_rec s;
  if (!walk.streams(s)) {
    say(why, walk.why());
    return false;
  }
  // Has to come before the [0] accesses below. coders[0] needs no such test, as folder() refuses a
  // folder without coders.
  if (s.pack_sizes.empty() || s.folders.empty()) {
    say(why, "encoded header without data");
    return false;
  }
  const folder_rec& f = s.folders[0];
  const coder_rec& coder = f.coders[0];
  if (f.coders.size() != 1 || f.out_streams != 1 ||
      (coder.id != id_copy && coder.id != id_lzma && coder.id != id_lzma2)) {
    say(why, "header coder not supported");
    return false;
  }
  const std::uint64_t packed_size = s.pack_sizes[0];
  // Both sizes are bounded before the buffers are allocated by them.
  if (f.unpack_size == 0 || f.unpack_size > p7z_header_max_bytes || packed_size > p7z_header_max_bytes) {
    say(why, "encoded header too large");
    return false;
  }
  if (s.pack_pos > file_size || file_size - s.pack_pos < start_header_bytes + packed_size) {
    say(why, "encoded header past the end of the file");
    return false;
  }
  std::vector<unsigned char> packed(static_cast<std::size_t>(packed_size));
  std::vector<unsigned char> plain(static_cast<std::size_t>(f.unpack_size));
  if (!read_at(file, start_header_bytes + s.pack_pos, packed) || !decode_header(coder, packed, plain)) {
    say(why, "encoded header does not decode");
    return false;
  }
  // The decoded bytes must form a plain header: a further encoded one fails at its first byte, so
  // there is no nesting.
  return p7z_plain_header_fits(plain.data(), plain.size(), why);
}
