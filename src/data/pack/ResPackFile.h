#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// A stream of bytes; it closes when its last holder lets go. Null stands for none.
using PackStream = std::shared_ptr<std::istream>;

/// An opened file, whichever form it came in. One thread uses it at a time.
class IResPackFile {
public:
    virtual ~IResPackFile() = default;

    virtual PackStream GetStream() const = 0;
    /// None when the file holds nothing.
    virtual std::optional<std::string> GetPayload() = 0;
    virtual int64_t GetSize() = 0;
    /// A file has one content, whatever name is asked for.
    virtual std::optional<std::string> ReadFile(std::string_view fileName) = 0;
    virtual bool SaveTo(std::ostream& s) = 0;
    /// Despite its name, true while the file is open.
    virtual bool IsInvaild() const = 0;
    /// The sum of the content's bytes.
    virtual int32_t GetCheckSum() = 0;
    virtual void Finalise() = 0;
};

/// A file of plain data, and the base of the packed kinds.
class ResPackFile : public IResPackFile {
public:
    /// Holds all of the data, whatever the offset.
    virtual bool Initialize(std::string_view data, int offset);
    /// Takes the stream over, its content starting where it stands; `holdStream` tells the caller so.
    virtual bool Initialize(const PackStream& s, bool& holdStream);

    PackStream GetStream() const override { return m_packStream; }
    std::optional<std::string> GetPayload() override;
    int64_t GetSize() override;
    std::optional<std::string> ReadFile(std::string_view) override { return GetPayload(); }
    bool SaveTo(std::ostream& s) override;
    bool IsInvaild() const override { return m_packStream != nullptr; }
    int32_t GetCheckSum() override;
    void Finalise() override { Hold(nullptr); }

protected:
    /// False, holding nothing, for no stream or an empty one.
    bool HoldContent(PackStream content);

private:
    void Hold(PackStream stream, int64_t offset = 0);

    PackStream m_packStream;
    int64_t m_nOffset = 0;
    int32_t m_nCheckSum = 0; ///< 0 until it is worked out.
};

/// A file that holds what `Packer` has unpacked, and leaves the caller's stream to the caller. It is never written
/// back.
template <class Packer>
class UnpackedFile final : public ResPackFile {
public:
    bool Initialize(std::string_view data, int offset) override { return HoldContent(Packer::ReadFrom(data, offset)); }
    bool Initialize(const PackStream& s, bool& holdStream) override {
        holdStream = false;
        return HoldContent(Packer::ReadFrom(s));
    }
    bool SaveTo(std::ostream&) override { return false; }
};

/// Unpacks a gzip stream of masked bytes. No data gives no stream; corrupt data raises.
class SimpleGZPacker {
public:
    static constexpr char KEY = 0x5B;

    static PackStream ReadFrom(std::string_view data, int offset);
    /// From where the stream stands; none when it cannot seek.
    static PackStream ReadFrom(const PackStream& s);
    /// Puts the mask on, or takes it off.
    static std::string Mask(std::string bytes);
};

/// The same, from its Base64 text.
class TextGZPacker {
public:
    static PackStream ReadFrom(std::string_view data, int offset);
    static PackStream ReadFrom(const PackStream& s);
};

using SimpleGZPackFile = UnpackedFile<SimpleGZPacker>;
using TextGZPackFile = UnpackedFile<TextGZPacker>;

} // namespace qv
