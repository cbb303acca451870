/*
 * Wraps a run of opcodes in a compressed block appended to a string: a fixed start, the deflated
 * data, a checksum and a closing brace. The start already holds the zlib header, so Deflater
 * writes bare deflate data and appendCompressedBlock adds the trailer itself.
 */
#include "kit/plot/dwf/compressed_block.h"

#include "kit/base/error.h"

#include <zlib.h>

#include <array>
#include <cstdint>

namespace zkx::plot::dwf {
namespace {

/// `{`, size 0, opcode 0x0011; then a zlib header: deflate with a 32K window, a preset dictionary, and the Adler-32
/// of that dictionary.
constexpr std::string_view kBlockStart{"\x7B\x00\x00\x00\x00\x11\x00"
                                       "\x78\xF9\x5C\xBC\x15\xB9",
                                       13};
// A negative value asks zlib for no header or trailer; 15 stands for a window of 2^15 bytes, the
// 32K that the block's header declares.
constexpr int kRawDeflate = -15;
constexpr int kMemoryLevel = 8;
/// zlib counts bytes in `uInt`: it is handed data in pieces of at most this size.
constexpr std::size_t kLargestPiece = std::size_t{1} << 30;
constexpr std::size_t kOutputChunk = std::size_t{1} << 16;

class Deflater {
public:
    Deflater()
    {
        if (deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawDeflate, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
            Z_OK)
            throwOdError(OdResult::OutOfMemory, "deflate");
    }
    ~Deflater() { deflateEnd(&stream_); }
    // A copy would free the same zlib state twice.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Serves one call for each object, as nothing resets the finished stream.
    void run(std::string_view data, std::string& out)
    {
        std::array<unsigned char, kOutputChunk> chunk;
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream_.avail_in = 0;
        std::size_t left = data.size();
        int result = Z_OK;
        while (result != Z_STREAM_END) {
            if (stream_.avail_in == 0) {
                const std::size_t take = std::min(left, kLargestPiece);
                stream_.avail_in = static_cast<uInt>(take);
                left -= take;
            }
            stream_.next_out = chunk.data();
            stream_.avail_out = static_cast<uInt>(chunk.size());
            // Z_FINISH starts once the last piece is handed over and repeats until the output is
            // drained. Empty data still passes here once and gives a valid empty stream.
            result = deflate(&stream_, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                throwOdError(OdResult::FileWriteError, "deflate");
            out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream_.avail_out);
        }
    }

private:
    z_stream stream_{};
};

std::uint32_t adler32Of(std::string_view data)
{
    uLong sum = adler32(0, nullptr, 0);
    while (!data.empty()) {
        const std::size_t take = std::min(data.size(), kLargestPiece);
        sum = adler32(sum, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(take));
        data.remove_prefix(take);
    }
    return static_cast<std::uint32_t>(sum);
}

} // namespace

// If compression throws, `out` keeps what was appended until then.
void appendCompressedBlock(std::string_view opcodes, std::string& out)
{
    out += kBlockStart;
    Deflater().run(opcodes, out);
    // Taken over the opcodes before compression and written high byte first: 0x00620062 becomes 00
    // 62 00 62.
    const std::uint32_t sum = adler32Of(opcodes);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>(sum >> shift));
    out.push_back('}');
}

} // namespace zkx::plot::dwf
