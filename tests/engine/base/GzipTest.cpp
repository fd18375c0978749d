#include "engine/base/Gzip.h"

#include "engine/cipher/Base64.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(GzipTest, ReadsItsOwnStreamsAndThoseOfTheGzipCommand) {
    EXPECT_EQ(Gzip::Unpack(Base64::Decode("H4sIAAAAAAAAA0sqLcpMTVFIz89JAQBNQ2mPCwAAAA==")), "buried gold");

    std::string noise;
    for (uint32_t state = 1; noise.size() < 100'000; state = state * 1'664'525 + 1'013'904'223)
        noise += static_cast<char>(state >> 24);
    for (const std::string& bytes : {std::string(), noise})
        EXPECT_TRUE(Gzip::Unpack(Gzip::Pack(bytes)) == bytes);
}

TEST(GzipTest, RefusesCutDamagedAndOversizedStreams) {
    std::string packed = Gzip::Pack(std::string(50'000, 'x'));
    EXPECT_EQ(Gzip::Unpack(packed, 50'000).size(), 50'000u);
    EXPECT_THROW(Gzip::Unpack(packed, 49'999), std::runtime_error);
    for (size_t length = 0; length < packed.size(); ++length)
        EXPECT_THROW(Gzip::Unpack(packed.substr(0, length)), std::runtime_error) << length;
    packed[packed.size() - 6] ^= 1;
    EXPECT_THROW(Gzip::Unpack(packed), std::runtime_error);
}

} // namespace
} // namespace qv
