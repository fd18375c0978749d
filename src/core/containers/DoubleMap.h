#pragma once

#include "engine/base/Delegate.h"

#include <unordered_map>
#include <vector>

namespace qv {

/// A one-to-one map that reads in both directions. What is missing reads as its type's default.
template <class K, class V>
class DoubleMap {
public:
    DoubleMap() = default;
    explicit DoubleMap(size_t capacity) : kv(capacity), vk(capacity) {}

    /// Does nothing when the key or the value is null, or is already there.
    void Add(const K& key, const V& value) {
        if (IsNull(key) || IsNull(value) || ContainsKey(key) || ContainsValue(value))
            return;
        kv.emplace(key, value);
        vk.emplace(value, key);
    }

    V GetValueByKey(const K& key) const { return ContainsKey(key) ? kv.at(key) : V(); }
    K GetKeyByValue(const V& value) const { return ContainsValue(value) ? vk.at(value) : K(); }

    void RemoveByKey(const K& key) {
        if (const auto pair = kv.extract(key))
            vk.erase(pair.mapped());
    }
    void RemoveByValue(const V& value) {
        if (const auto pair = vk.extract(value))
            kv.erase(pair.mapped());
    }
    void Clear() {
        kv.clear();
        vk.clear();
    }

    bool ContainsKey(const K& key) const { return kv.contains(key); }
    bool ContainsValue(const V& value) const { return vk.contains(value); }
    /// Both are there, though not necessarily as one pair.
    bool Contains(const K& key, const V& value) const { return ContainsKey(key) && ContainsValue(value); }

    /// In no particular order. The action must not change the map.
    void ForEach(const Delegate<void(const K&, const V&)>& action) const {
        for (const auto& [key, value] : kv)
            action(key, value);
    }
    std::vector<K> Keys() const { return KeysOf(kv); }
    std::vector<V> Values() const { return KeysOf(vk); }

private:
    template <class T>
    static bool IsNull(const T& item) {
        if constexpr (requires {
                          *item;
                          item == nullptr;
                      })
            return item == nullptr;
        return false;
    }

    template <class From, class To>
    static std::vector<From> KeysOf(const std::unordered_map<From, To>& map) {
        std::vector<From> keys;
        keys.reserve(map.size());
        for (const auto& pair : map)
            keys.push_back(pair.first);
        return keys;
    }

    std::unordered_map<K, V> kv;
    std::unordered_map<V, K> vk;
};

} // namespace qv
