#pragma once

#include <cstdint>
#include <iterator>
#include <sstream>

namespace qv {

/// A stream that has been read to its end must be cleared before it moves again.
inline void Seek(std::istream& stream, int64_t position) {
    stream.clear();
    stream.seekg(position);
}

/// -1 for a stream that cannot seek.
inline int64_t PositionOf(std::istream& stream) {
    stream.clear();
    return stream.tellg();
}

/// From where the stream stands to its end.
inline std::string ReadRest(std::istream& stream) {
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Fewer bytes when the stream ends first.
inline std::string ReadUpTo(std::istream& stream, size_t count) {
    std::string bytes(count, '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    bytes.resize(static_cast<size_t>(stream.gcount()));
    return bytes;
}

/// Leaves the stream where it stood.
inline std::string PeekFrom(std::istream& stream, int64_t offset) {
    const int64_t position = PositionOf(stream);
    Seek(stream, offset);
    std::string bytes = stream ? ReadRest(stream) : std::string();
    Seek(stream, position);
    return bytes;
}

} // namespace qv
