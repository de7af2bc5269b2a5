// Reading HTTP responses from bytes alone, whole and split at every byte.
#include "net/http_response.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stage = http_response_reader::stage;

struct response_case {
  const char* name;
  std::string bytes;     // everything the server sends before it closes
  long long max_body;
  stage result;          // after the bytes and the close
  std::string body;      // the body decoded, when done
  int status;
};

const std::string ok = "HTTP/1.1 200 OK\r\n";
const std::string chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";

// Feeds the bytes in pieces of the given size, then closes.
stage read_all(const response_case& c, std::size_t piece, std::string& body, http_response_reader& r)
{
  for (std::size_t at = 0; at < c.bytes.size(); at += piece)
    r.feed(std::string_view(c.bytes).substr(at, piece), body);
  return r.finish();
}

class HttpResponse : public ::testing::TestWithParam<response_case> {};

TEST_P(HttpResponse, ReadsTheSameWhateverThePieces)
{
  const response_case& c = GetParam();
  for (std::size_t piece : {c.bytes.size(), std::size_t{1}, std::size_t{3}}) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    http_response_reader r(c.max_body);
    std::string body;
    EXPECT_EQ(read_all(c, piece, body, r), c.result) << r.error();
    EXPECT_EQ(r.status(), c.status);
    if (c.result == stage::done) {
      EXPECT_EQ(body, c.body);
      EXPECT_EQ(r.body_size(), static_cast<long long>(c.body.size()));
    } else {
      EXPECT_FALSE(r.error().empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpResponse,
    ::testing::Values(
        // Plain bodies: by length (what follows it is not part of it), or up to the close.
        response_case{"Length", ok + "Content-Length: 5\r\n\r\nhello, more", 100, stage::done, "hello", 200},
        response_case{"LengthPaddedAndZeroFilled", ok + "Content-Length:  000000000000000005 \r\n\r\nhello", 100,
                      stage::done, "hello", 200},
        response_case{"LengthZero", ok + "Content-Length: 0\r\n\r\n", 100, stage::done, "", 200},
        response_case{"SameLengthTwice", ok + "Content-Length: 2\r\ncontent-length: 2\r\n\r\nhi", 100, stage::done,
                      "hi", 200},
        response_case{"UntilClose", "HTTP/1.0 200\r\nServer: x\r\n\r\nto the end", 100, stage::done, "to the end", 200},
        response_case{"NotFoundIsReadAsAnyOther", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope", 100,
                      stage::done, "nope", 404},
        response_case{"CutShort", ok + "Content-Length: 9\r\n\r\nshort", 100, stage::failed, "", 200},
        response_case{"ClosedInHead", ok + "Content-Len", 100, stage::failed, "", 0},
        // Lengths that are not a plain decimal a long long holds.
        response_case{"Length19Digits", ok + "Content-Length: 1000000000000000000\r\n\r\nx", 100, stage::failed, "",
                      200},
        response_case{"LengthNegative", ok + "Content-Length: -1\r\n\r\nx", 100, stage::failed, "", 200},
        response_case{"LengthSigned", ok + "Content-Length: +1\r\n\r\nx", 100, stage::failed, "", 200},
        response_case{"LengthNotDigits", ok + "Content-Length: 1e3\r\n\r\nx", 100, stage::failed, "", 200},
        response_case{"LengthEmpty", ok + "Content-Length:\r\n\r\nx", 100, stage::failed, "", 200},
        response_case{"TwoDifferentLengths", ok + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nxy", 100,
                      stage::failed, "", 200},
        // The cap, on announced and on unannounced lengths; the whole cap is allowed.
        response_case{"LengthOverCap", ok + "Content-Length: 6\r\n\r\nhello!", 5, stage::failed, "", 200},
        response_case{"UntilCloseOverCap", ok + "\r\nhello!", 5, stage::failed, "", 200},
        response_case{"UntilCloseAtCap", ok + "\r\nhello", 5, stage::done, "hello", 200},
        // Heads that are not HTTP.
        response_case{"NoStatusLine", "garbage\r\n\r\n", 100, stage::failed, "", 0},
        response_case{"FourDigitStatus", "HTTP/1.1 2000 OK\r\n\r\n", 100, stage::failed, "", 0},
        response_case{"HeaderWithoutColon", ok + "Server\r\n\r\n", 100, stage::failed, "", 200},
        response_case{"FoldedHeader", ok + "Server: a\r\n b\r\n\r\n", 100, stage::failed, "", 200},
        response_case{"HeadTooLong", ok + "X: " + std::string(http_response_reader::max_head_bytes, 'a') + "\r\n\r\n",
                      100, stage::failed, "", 0},
        // Chunked bodies: hex sizes, extensions and trailers; the framing is
        // not in the body and does not count towards the cap.
        response_case{"Chunked", chunked + "5\r\nhello\r\n7\r\n, world\r\n0\r\n\r\n", 100, stage::done,
                      "hello, world", 200},
        response_case{"ChunkedHexExtensionsTrailers",
                      ok + "transfer-encoding: Chunked\r\n\r\n"
                           "0A;name=value\r\n0123456789\r\n1 ; x\r\n!\r\nc\r\n hello world\r\n"
                           "0\r\nExpires: never\r\n\r\nafter",
                      100, stage::done, "0123456789! hello world", 200},
        response_case{"ChunkedOverridesLength",
                      ok + "Content-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhi\r\n0\r\n\r\n", 100,
                      stage::done, "hi", 200},
        response_case{"ChunkedAtCapDecoded", chunked + "3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n", 5, stage::done, "abcde",
                      200},
        response_case{"ChunkedClosedInTrailers", chunked + "2\r\nhi\r\n0\r\nExpi", 100, stage::done, "hi", 200},
        response_case{"ChunkedOverCap", chunked + "3\r\nabc\r\n3\r\ndef\r\n0\r\n\r\n", 5, stage::failed, "", 200},
        response_case{"ChunkedHugeSize", chunked + "7fffffffffffffff\r\nabc", 100, stage::failed, "", 200},
        response_case{"ChunkedSizeNotHex", chunked + "zz\r\nabc\r\n0\r\n\r\n", 100, stage::failed, "", 200},
        response_case{"ChunkedSizeMissing", chunked + ";x\r\nabc\r\n0\r\n\r\n", 100, stage::failed, "", 200},
        response_case{"ChunkedSizeBareLf", chunked + "3\nabc\r\n0\r\n\r\n", 100, stage::failed, "", 200},
        response_case{"ChunkedDataTooLong", chunked + "3\r\nabcd\r\n0\r\n\r\n", 100, stage::failed, "", 200},
        response_case{"ChunkedCutShort", chunked + "5\r\nhello\r\n", 100, stage::failed, "", 200},
        response_case{"OtherTransferEncoding", ok + "Transfer-Encoding: gzip, chunked\r\n\r\nx", 100, stage::failed,
                      "", 200}),
    [](const ::testing::TestParamInfo<response_case>& i) { return std::string(i.param.name); });

// Nothing past the end of a response is read into the body, and a failed
// response stays failed whatever follows.
TEST(HttpResponseReader, StaysAtItsEnd)
{
  std::string body;
  http_response_reader done(100);
  done.feed(ok + "Content-Length: 2\r\n\r\nhi", body);
  EXPECT_EQ(done.feed("more", body), stage::done);
  EXPECT_EQ(body, "hi");
  http_response_reader failed(100);
  failed.feed("nonsense\r\n\r\n", body);
  EXPECT_EQ(failed.feed(ok + "\r\n", body), stage::failed);
  EXPECT_EQ(failed.finish(), stage::failed);
}

}  // namespace
