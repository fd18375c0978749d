#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace qv {

/// A value of some counter that has an analytics event of its own. A table of them rises by value.
struct Milestone {
    int value;
    std::string_view eventName;
};

/// The event of the highest milestone that the value reaches.
constexpr std::optional<std::string_view> HighestReached(std::span<const Milestone> milestones, int value) {
    std::optional<std::string_view> highest;
    for (const Milestone& milestone : milestones) {
        if (value >= milestone.value)
            highest = milestone.eventName;
    }
    return highest;
}

/// The event of the milestone at this very value.
constexpr std::optional<std::string_view> ExactlyAt(std::span<const Milestone> milestones, int value) {
    for (const Milestone& milestone : milestones) {
        if (value == milestone.value)
            return milestone.eventName;
    }
    return std::nullopt;
}

} // namespace qv
