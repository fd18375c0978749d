#pragma once

namespace qv {

/// What an opener hands to a screen, which reads it in `OnStart`.
class IUIModel {
public:
    virtual ~IUIModel() = default;
};

} // namespace qv
