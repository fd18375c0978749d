#pragma once

#include <map>
#include <string>
#include <vector>

namespace qv {

/// Mirrored values as they travel to and from the cash server: each one's text, by its key.
using UserData = std::map<std::string, std::string, std::less<>>;
using UserDataKeys = std::vector<std::string>;

} // namespace qv
