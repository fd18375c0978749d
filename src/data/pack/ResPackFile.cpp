/*
 * Wraps a stream as an opened file, and unpacks gzip content into memory. `Hold` swaps the stream,
 * its start offset and the cached sum together, so that a size or sum belongs to the current
 * stream. The packers feed `HoldContent`, which turns empty content into no stream at all.
 */
#include "data/pack/ResPackFile.h"

#include "data/pack/ResPacker.h"
#include "data/pack/Streams.h"
#include "engine/base/Gzip.h"
#include "engine/cipher/Base64.h"

namespace qv {
namespace {

PackStream InMemory(std::string bytes) {
    return std::make_shared<std::istringstream>(std::move(bytes));
}

// An offset outside the data gives an empty view, where `substr` would throw for one past the end.
std::string_view Tail(std::string_view data, int offset) {
    return offset < 0 || offset >= std::ssize(data) ? std::string_view() : data.substr(static_cast<size_t>(offset));
}

} // namespace

bool ResPackFile::Initialize(std::string_view data, int) {
    return HoldContent(InMemory(std::string(data)));
}

bool ResPackFile::Initialize(const PackStream& s, bool& holdStream) {
    // What the caller has already read from the stream is not part of the content.
    Hold(s, s ? PositionOf(*s) : 0);
    holdStream = true;
    return true;
}

std::optional<std::string> ResPackFile::GetPayload() {
    if (!m_packStream || GetSize() + m_nOffset <= 0)
        return std::nullopt;
    return PeekFrom(*m_packStream, m_nOffset);
}

int64_t ResPackFile::GetSize() {
    if (!m_packStream)
        return 0;
    // Measures by seeking to the end, then puts the position back. A stream of 100 bytes held from
    // 40 has a size of 60.
    const int64_t position = PositionOf(*m_packStream);
    const int64_t length = PositionOf(m_packStream->seekg(0, std::ios::end));
    Seek(*m_packStream, position);
    return length - m_nOffset;
}

bool ResPackFile::SaveTo(std::ostream& s) {
    const std::optional<std::string> content = GetPayload();
    return content && s.write(content->data(), std::ssize(*content));
}

int32_t ResPackFile::GetCheckSum() {
    // 0 marks a sum not worked out yet, so content that sums to 0 is summed again on each call.
    if (m_nCheckSum == 0)
        m_nCheckSum = ResPacker::CalcCheckSum(m_packStream, m_nOffset);
    return m_nCheckSum;
}

bool ResPackFile::HoldContent(PackStream content) {
    Hold(std::move(content));
    if (GetSize() == 0)
        Hold(nullptr);
    return m_packStream != nullptr;
}

void ResPackFile::Hold(PackStream stream, int64_t offset) {
    m_packStream = std::move(stream);
    m_nOffset = offset;
    m_nCheckSum = 0;
}

PackStream SimpleGZPacker::ReadFrom(std::string_view data, int offset) {
    const std::string_view packed = Tail(data, offset);
    // The mask lies beneath the compression, so unpacking has to come first.
    return packed.empty() ? nullptr : InMemory(Mask(Gzip::Unpack(packed)));
}

PackStream SimpleGZPacker::ReadFrom(const PackStream& s) {
    return s && PositionOf(*s) >= 0 ? ReadFrom(ReadRest(*s), 0) : nullptr;
}

std::string SimpleGZPacker::Mask(std::string bytes) {
    // XOR with the same key undoes itself: 0x41 becomes 0x1A, and 0x1A becomes 0x41 again.
    for (char& byte : bytes)
        byte ^= KEY;
    return bytes;
}

PackStream TextGZPacker::ReadFrom(std::string_view data, int offset) {
    // `offset` counts characters of the Base64 text, so the decoded bytes are read from 0.
    return SimpleGZPacker::ReadFrom(Base64::Decode(Tail(data, offset)), 0);
}

PackStream TextGZPacker::ReadFrom(const PackStream& s) {
    return s ? ReadFrom(ReadRest(*s), 0) : nullptr;
}

} // namespace qv
