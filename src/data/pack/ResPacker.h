#pragma once

#include "data/pack/ResPackFile.h"

#include <array>

namespace qv {

/// Opens data that may be packed: a 40-byte "PAKU" header before a gzip stream of masked bytes, or "PAKT" before the
/// Base64 text of that. Plain data opens too, as it stands. A packed file that fails its checks opens as null, and a
/// corrupt gzip stream or Base64 text raises. Any thread may call.
class ResPacker {
public:
    using File = std::unique_ptr<IResPackFile>;

    static constexpr std::string_view MAGIC = "PAKU";
    static constexpr std::string_view TEXT_MAGIC = "PAKT";
    static constexpr int HEADER_SIZE = 40;

    enum class EResVersion : int32_t { EM_SIMPLE_GZ_PACK = 1 };

    /// In the file's order; the integers are little-endian there. The reader checks all after `CheckSum` only
    /// through it.
    struct ResHeader {
        std::array<char, 4> Magic{};
        int32_t Version = 0;
        int32_t CheckSum = 0;
        int32_t Size = 0;
        int32_t PayloadSize = 0;
        int32_t PayloadCheckSum = 0;
        int32_t Reserved1 = 0;
        int32_t Reserved2 = 0;
        int32_t Reserved3 = 0;
        int32_t Reserved4 = 0;

        /// False, changing nothing, when the bytes are too few.
        bool Read(std::string_view bytes);
        /// Appends to the bytes.
        bool Write(std::string& bytes) const;
    };

    static File ReadPackFile(std::string_view data);
    /// `holdStream` becomes true when the file has taken the stream over. After a null the stream stands where it did.
    static File ReadPackFile(const PackStream& s, bool& holdStream);
    static File ReadPackTextFile(std::string_view data);
    static File ReadPackTextFile(const PackStream& s, bool& holdStream);
    /// The content of what `ReadPackFile` opens.
    static std::optional<std::string> Unpack(std::string_view data);

    static std::string_view GetMagic() { return MAGIC; }
    static std::string_view GetTextMagic() { return TEXT_MAGIC; }
    static bool IsValidMagic(std::string_view data) { return data.starts_with(MAGIC); }
    static bool IsValidTextMagic(std::string_view data) { return data.starts_with(TEXT_MAGIC); }

    /// The sum of the unsigned bytes from the offset on, wrapping round.
    static int32_t CalcCheckSum(std::string_view data, int64_t offset);
    static int32_t CalcCheckSum(const PackStream& s, int64_t offset);
    /// What `CheckSum` must be; the packing tool needs it too.
    static int32_t CalcHeadCheckSum(const ResHeader& header);

private:
    static bool ReadPackHeader(std::string_view data, ResHeader& header);
    /// Despite its name, true when the header passes.
    static bool IsInvalidResPackFile(const ResHeader& header) { return CalcHeadCheckSum(header) == header.CheckSum; }
    static bool CanUnpack(const ResHeader& header);
};

} // namespace qv
