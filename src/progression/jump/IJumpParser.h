#pragma once

#include "ui/panels/IUIModel.h"

#include <memory>
#include <string_view>

namespace qv {

/// Turns the data text of a jump link into the opening model of its screen.
class IJumpParser {
public:
    virtual ~IJumpParser() = default;

    virtual std::shared_ptr<IUIModel> CreateUIModel(std::string_view data) = 0;
};

} // namespace qv
