/*
 * Recognises packed resources by their header and opens them, and opens data without one as a
 * plain file. Text input is first checked for its own magic and decoded from Base64, then takes
 * the same path as binary data. The stream versions have to read ahead to decide, so they note
 * where the stream stood and rewind when those bytes are still needed.
 */
#include "data/pack/ResPacker.h"

#include "data/pack/Streams.h"
#include "engine/cipher/Base64.h"

namespace qv {
namespace {

using Header = ResPacker::ResHeader;

constexpr size_t kWordSize = 4;
// The order here is the order in the file, shared by `Read` and `Write`; changing it changes the
// format.
constexpr std::array kHeaderWords{&Header::Version,     &Header::CheckSum,        &Header::Size,
                                  &Header::PayloadSize, &Header::PayloadCheckSum, &Header::Reserved1,
                                  &Header::Reserved2,   &Header::Reserved3,       &Header::Reserved4};

// Little-endian on any platform: 01 02 00 00 gives 513. The unsigned casts keep bytes from 0x80 up
// from spreading their sign. Needs at least four bytes.
int32_t WordAt(std::string_view bytes) {
    uint32_t word = 0;
    for (size_t i = 0; i < kWordSize; ++i)
        word |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return static_cast<int32_t>(word);
}

/// A plain file always opens, even when it holds nothing.
ResPacker::File OpenPlain(auto&&... source) {
    auto file = std::make_unique<ResPackFile>();
    file->Initialize(source...);
    return file;
}

ResPacker::File OpenPacked(auto&&... source) {
    auto file = std::make_unique<SimpleGZPackFile>();
    return file->Initialize(source...) ? std::move(file) : nullptr;
}

} // namespace

bool Header::Read(std::string_view bytes) {
    if (std::ssize(bytes) < HEADER_SIZE)
        return false;
    bytes.copy(Magic.data(), Magic.size());
    for (const auto word : kHeaderWords) {
        // The first step skips the magic, which therefore has to be four bytes long; the nine
        // words then lie at offsets 4 to 36.
        bytes.remove_prefix(kWordSize);
        this->*word = WordAt(bytes);
    }
    return true;
}

bool Header::Write(std::string& bytes) const {
    bytes.append(Magic.data(), Magic.size());
    for (const auto word : kHeaderWords) {
        for (size_t i = 0; i < kWordSize; ++i)
            bytes.push_back(static_cast<char>(this->*word >> (8 * i)));
    }
    return true;
}

ResPacker::File ResPacker::ReadPackFile(std::string_view data) {
    ResHeader header;
    // No header means plain data, but a header that fails `CanUnpack` gives no file rather than
    // the raw bytes.
    if (!ReadPackHeader(data, header))
        return OpenPlain(data, 0);
    return CanUnpack(header) ? OpenPacked(data, HEADER_SIZE) : nullptr;
}

ResPacker::File ResPacker::ReadPackFile(const PackStream& s, bool& holdStream) {
    if (!s)
        return nullptr;
    const int64_t start = PositionOf(*s);
    std::string head = ReadUpTo(*s, HEADER_SIZE);
    // Zeros fill up a short stream, so the length test in `Read` passes and the magic alone
    // decides.
    head.resize(HEADER_SIZE);

    ResHeader header;
    if (!ReadPackHeader(head, header)) {
        // A plain file's content starts at the current position, so the bytes read as a header
        // must be given back.
        Seek(*s, start);
        return OpenPlain(s, holdStream);
    }
    File file = CanUnpack(header) ? OpenPacked(s, holdStream) : nullptr;
    // On failure the caller gets the stream back standing where it was.
    if (!file)
        Seek(*s, start);
    return file;
}

ResPacker::File ResPacker::ReadPackTextFile(std::string_view data) {
    return IsValidTextMagic(data) ? ReadPackFile(Base64::Decode(data.substr(TEXT_MAGIC.size()))) : ReadPackFile(data);
}

ResPacker::File ResPacker::ReadPackTextFile(const PackStream& s, bool& holdStream) {
    if (!s)
        return nullptr;
    const int64_t start = PositionOf(*s);
    if (IsValidTextMagic(ReadUpTo(*s, TEXT_MAGIC.size()))) {
        // The decoded bytes are opened from memory, so the caller's stream is not taken over.
        // `holdStream` is not written on this path and keeps the caller's value.
        if (File file = ReadPackFile(Base64::Decode(ReadRest(*s))))
            return file;
    }
    // Without the text magic, or when the decoded data did not open, the stream is read from its
    // start as binary.
    Seek(*s, start);
    return ReadPackFile(s, holdStream);
}

std::optional<std::string> ResPacker::Unpack(std::string_view data) {
    const File file = ReadPackFile(data);
    return file ? file->GetPayload() : std::nullopt;
}

int32_t ResPacker::CalcCheckSum(std::string_view data, int64_t offset) {
    uint32_t sum = 0;
    // A negative offset counts as 0. Bytes add as 0 to 255, so FF 01 sums to 256, and the total
    // wraps at 32 bits.
    for (int64_t i = std::max<int64_t>(offset, 0); i < std::ssize(data); ++i)
        sum += static_cast<uint8_t>(data[static_cast<size_t>(i)]);
    return static_cast<int32_t>(sum);
}

int32_t ResPacker::CalcCheckSum(const PackStream& s, int64_t offset) {
    return s ? CalcCheckSum(PeekFrom(*s, offset), 0) : 0;
}

int32_t ResPacker::CalcHeadCheckSum(const ResHeader& header) {
    const int32_t magic = WordAt({header.Magic.data(), header.Magic.size()});
    // `CheckSum` is the one field left out, so its value does not affect the result. The additions
    // run in 64 bits, and the final cast keeps the low 32.
    const int64_t bits = magic | header.Version | (header.Size ^ header.PayloadSize) | header.PayloadCheckSum;
    return static_cast<int32_t>(bits + header.Reserved1 + header.Reserved2 + header.Reserved3 + header.Reserved4);
}

bool ResPacker::ReadPackHeader(std::string_view data, ResHeader& header) {
    return IsValidMagic(data) && header.Read(data);
}

bool ResPacker::CanUnpack(const ResHeader& header) {
    // Despite its name, the first test has to be true for the file to be unpacked.
    return IsInvalidResPackFile(header) && EResVersion{header.Version} == EResVersion::EM_SIMPLE_GZ_PACK;
}

} // namespace qv
