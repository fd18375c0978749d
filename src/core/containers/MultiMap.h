#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <vector>

namespace qv {

/// A sorted map from a key to a list of values. It keeps emptied lists, with their memory, for later keys.
template <class T, class K>
class MultiMap {
public:
    using List = std::vector<K>;
    using Dictionary = std::map<T, List>;

    void Add(const T& key, K value) {
        if (!ContainsKey(key))
            dictionary.emplace(key, FetchList());
        Item(key)->push_back(std::move(value));
    }

    /// Removes the first such value, and the key with its last one.
    bool Remove(const T& key, const K& value) {
        if (!Contains(key, value))
            return false;
        List& list = *Item(key);
        list.erase(std::find(list.begin(), list.end(), value));
        if (list.empty())
            Remove(key);
        return true;
    }
    bool Remove(const T& key) {
        auto entry = dictionary.extract(key);
        if (entry)
            RecycleList(std::move(entry.mapped()));
        return !entry.empty();
    }
    void Clear() { dictionary.clear(); }

    /// The key's own list, until the key is removed; null when it is missing.
    List* Item(const T& key) { return ContainsKey(key) ? &dictionary.at(key) : nullptr; }
    List GetAll(const T& key) const { return ListOf(key); }
    /// The key's first value, or the default.
    K GetOne(const T& key) const { return ListOf(key).empty() ? K() : ListOf(key).front(); }

    bool Contains(const T& key, const K& value) const { return std::ranges::count(ListOf(key), value) > 0; }
    bool ContainsKey(const T& key) const { return dictionary.contains(key); }
    /// Of keys.
    int Count() const { return static_cast<int>(dictionary.size()); }

    /// The smallest key with its list. Raises when the map is empty.
    const typename Dictionary::value_type& First() const {
        if (dictionary.empty())
            throw std::out_of_range("the map is empty");
        return *dictionary.begin();
    }
    const T& FirstKey() const { return First().first; }
    Dictionary& GetDictionary() { return dictionary; }

private:
    static constexpr size_t kMaxSpareLists = 101;

    const List& ListOf(const T& key) const {
        static const List kNone;
        return ContainsKey(key) ? dictionary.at(key) : kNone;
    }

    List FetchList() {
        if (queue.empty())
            return {};
        List list = std::move(queue.front());
        queue.pop_front();
        return list;
    }

    void RecycleList(List list) {
        list.clear();
        if (queue.size() < kMaxSpareLists)
            queue.push_back(std::move(list));
    }

    Dictionary dictionary;
    std::deque<List> queue;
};

} // namespace qv
