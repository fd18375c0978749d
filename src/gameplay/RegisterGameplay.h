#pragma once

namespace qv {

/// Makes the components and screens of the mining play known by their names.
void RegisterGameplay();

} // namespace qv
