#pragma once

#include <stdexcept>

namespace qv {

/// A key of the wrong length, or input that does not decode. Its text never holds the key or the input.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace qv
