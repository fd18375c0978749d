#pragma once

#include <vector>

namespace qv {

/// Operations on sorted lists.
class ListExtesion {
public:
    /// Inserts the value after every element that sorts before it or with it, and gives its index. `compare(a, b)` is
    /// below 0 when `a` sorts first, and always gets the new value as `a`.
    template <class T>
    static int BinaryInsert(std::vector<T>& list, T value, auto&& compare) {
        const int count = static_cast<int>(list.size());
        const auto order = [&](int index) { return compare(value, list[static_cast<size_t>(index)]); };

        // Halving only finds the neighbourhood. The walk from there also copes with a list whose order has drifted.
        int probe = 0;
        for (int low = 0, high = count - 1; low < high;) {
            probe = (low + high) / 2;
            const auto result = order(probe);
            if (result == 0)
                break;
            if (result < 0)
                high = probe - 1;
            else
                low = probe + 1;
        }
        while (probe < count && order(probe) >= 0)
            ++probe;
        while (probe > 0 && order(probe - 1) < 0)
            --probe;

        list.insert(list.begin() + probe, std::move(value));
        return probe;
    }
};

} // namespace qv
