/*
 * Packs and unpacks whole gzip streams with zlib. Both directions set up a stream, hand its
 * cleanup to a guard and share one loop, which differs only in the step function, the flush mode
 * and the size limit.
 */
#include "engine/base/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace qv {
namespace {

// Adding 16 to the window bits makes zlib use the gzip wrapper in place of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using StreamEnder = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Runs `step` over the input until the stream ends.
std::string Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input, size_t maxBytes) {
    // zlib counts input in a `uInt`, so a larger size would be cut by the cast below.
    if (input.size() > std::numeric_limits<uInt>::max())
        throw std::runtime_error("too many bytes for one gzip call");
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, 16 << 10> chunk{};
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        result = step(&stream, flush);
        // Input that runs out before the stream's end makes zlib report `Z_BUF_ERROR`, which lands
        // here too and keeps the loop from spinning.
        if (result != Z_OK && result != Z_STREAM_END)
            throw std::runtime_error("the gzip stream is corrupt or cut short");
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so output passes the limit by at most 16 KiB before this
        // raises.
        if (output.size() > maxBytes)
            throw std::runtime_error("the gzip stream holds too many bytes");
    }
    return output;
}

} // namespace

std::string Gzip::Pack(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Made only once the setup has succeeded; it frees zlib's state even when `Pump` raises.
    const StreamEnder ender(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, bytes, std::string::npos);
}

std::string Gzip::Unpack(std::string_view packed, size_t maxBytes) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK)
        throw std::bad_alloc();
    const StreamEnder ender(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, packed, maxBytes);
}

} // namespace qv
