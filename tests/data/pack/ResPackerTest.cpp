/*
 * Opens the same content as plain text, as a packed file and as Base64 behind "PAKT", from a
 * string and from a stream, and expects equal results. The packed sample is assembled byte by
 * byte, so a change to the header layout shows here and not just in a round trip. The second test
 * separates files that are refused with nullptr from damaged data that throws.
 */
#include "data/pack/ResPacker.h"

#include "engine/base/Gzip.h"
#include "engine/cipher/Base64.h"

#include <gtest/gtest.h>
#include <sstream>

namespace qv {
namespace {

using namespace std::string_literals;

const std::string kContent = "<Table>金</Table>";

/// Written by hand from the format: version 1, sizes 6 and 4, payload sum 0x20, the third reserved word 1.
std::string Packed(std::string_view checkSum = "\x74\x41\x4B\x55", char version = 1) {
    // The s suffix keeps the zero bytes, at which a plain literal would end. The parts add up to
    // 40 bytes: 4 for the mark, 4 for the version, 4 for the check sum, 12 for sizes and payload
    // sum, 16 reserved.
    return "PAKU"s + version + "\0\0\0"s + std::string(checkSum) + "\6\0\0\0\4\0\0\0\x20\0\0\0"s +
           "\0\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0"s + Gzip::Pack(SimpleGZPacker::Mask(kContent));
}

// The leading bytes make sure that reading starts at the stream's current position and not at 0.
PackStream StreamAfterTenBytes(const std::string& bytes) {
    auto stream = std::make_shared<std::istringstream>("0123456789" + bytes);
    stream->seekg(10);
    return stream;
}

TEST(ResPackerTest, EveryFormOpensToTheSameContent) {
    for (const std::string& data : {kContent, Packed(), "PAKT" + Base64::Encode(Packed())}) {
        EXPECT_EQ(ResPacker::ReadPackTextFile(data)->GetPayload(), kContent);

        bool holdStream = false;
        const ResPacker::File file = ResPacker::ReadPackTextFile(StreamAfterTenBytes(data), holdStream);
        // Plain content stays in the stream, which the file then has to keep. Packed forms are
        // unpacked into memory and do not need it.
        EXPECT_EQ(holdStream, data == kContent);
        // The size is that of the opened content, 18 bytes, and not the 6 or 4 in the header.
        EXPECT_EQ(file->GetSize(), std::ssize(kContent));
        EXPECT_EQ(file->GetCheckSum(), ResPacker::CalcCheckSum(kContent, 0));
        EXPECT_EQ(file->ReadFile("any"), kContent);
        std::ostringstream saved;
        EXPECT_EQ(file->SaveTo(saved), data == kContent);
        EXPECT_EQ(saved.str(), data == kContent ? kContent : "");

        // Despite its name, IsInvaild() is true while the content can be read and false after
        // Finalise().
        EXPECT_TRUE(file->IsInvaild());
        file->Finalise();
        EXPECT_FALSE(file->IsInvaild());
        EXPECT_EQ(file->GetPayload(), std::nullopt);
    }

    TextGZPackFile headerless;
    // The offset 3 skips the dots, and the Base64 behind them holds the packed data without its
    // header.
    ASSERT_TRUE(headerless.Initialize("..." + Base64::Encode(Packed().substr(ResPacker::HEADER_SIZE)), 3));
    EXPECT_EQ(headerless.GetPayload(), kContent);
}

TEST(ResPackerTest, AFileThatFailsItsChecksOpensAsNothingAndLeavesTheStream) {
    const std::string header = Packed().substr(0, ResPacker::HEADER_SIZE);
    for (const std::string& data :
         {Packed("\x75\x41\x4B\x55"), Packed("\x73\x41\x4B\x55", 2), header, header + Gzip::Pack("")}) {
        // In turn: a check sum that is one too high, version 2, a header without data, and data
        // that unpacks to nothing.
        EXPECT_EQ(ResPacker::ReadPackFile(data), nullptr);

        bool holdStream = false;
        const PackStream stream = StreamAfterTenBytes(data);
        EXPECT_EQ(ResPacker::ReadPackFile(stream, holdStream), nullptr);
        // A refused stream is put back where it was, so the caller can try another format on it.
        EXPECT_EQ(stream->tellg(), 10);
    }
    EXPECT_EQ(ResPacker::Unpack(header.substr(0, 39)), header.substr(0, 39)) << "too short for a header: plain";
    EXPECT_THROW(ResPacker::Unpack(header + "not gzip"), std::exception);
    EXPECT_THROW(ResPacker::ReadPackTextFile("PAKT?"), std::exception);
}

} // namespace
} // namespace qv
