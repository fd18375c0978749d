#pragma once

#include "data/state/UserData.h"

#include <string_view>

namespace qv {

/// Whether storing a value also records it for the cash server's copy.
enum class EMirror { Local, Mirrored };

/// A value that is kept in memory and under one key of the preferences. Storing it writes the key, flushes, and records
/// a mirrored value with `GameServerData`.
class SavedValue {
public:
    /// The key must outlive the value, as a constant does.
    explicit SavedValue(std::string_view key, EMirror mirror = EMirror::Local) : m_strKey(key), m_eMirror(mirror) {}
    virtual ~SavedValue() = default;

    std::string_view Key() const { return m_strKey; }
    /// Reads the preferences. Without a readable value there, the one in memory stays.
    virtual void Load() = 0;
    /// The form in which it travels to the server.
    virtual std::string Text() const = 0;
    /// Its text in the server's copy; null when that lacks the key.
    const std::string* FindIn(const UserData& data) const;

protected:
    /// What follows each write of the key.
    void Publish() const;

private:
    std::string_view m_strKey;
    EMirror m_eMirror;
};

/// A saved `int` or `float`; 0 at first.
template <class T>
class SavedNumber final : public SavedValue {
public:
    using SavedValue::SavedValue;

    T Get() const { return m_pValue; }
    /// Stores a value that differs; false for any other.
    bool Set(T value);
    /// Stores a value that is greater; false for any other.
    bool Raise(T value) { return value > m_pValue && Set(value); }
    /// Stores it, changed or not.
    void Store(T value);
    /// Changes the memory alone.
    void Assume(T value) { m_pValue = value; }

    void Load() override;
    std::string Text() const override;

private:
    T m_pValue = 0;
};

using SavedInt = SavedNumber<int>;
using SavedFloat = SavedNumber<float>;

/// A saved `int` that is masked in memory, in the preferences and on the server; 0 at first.
class SavedMaskedInt final : public SavedValue {
public:
    explicit SavedMaskedInt(std::string_view key, EMirror mirror = EMirror::Local);

    int Get() const;
    /// Stores a value that differs; false for any other.
    bool Set(int value);

    void Load() override;
    std::string Text() const override;

private:
    int m_nMasked;
};

/// A saved number for each of some ids, stored as one JSON object: {"1001":3}.
class SavedIdMap final : public SavedValue {
public:
    using SavedValue::SavedValue;
    using Numbers = std::map<std::string, int>;

    bool Has(int id) const;
    /// 0 for an id that it lacks.
    int Get(int id) const;
    /// Sets the id's number and stores the map.
    void Set(int id, int value);
    /// Empties the map and stores it.
    void Clear();

    /// Changes the memory alone; false when it lacked the id.
    bool Erase(int id);
    /// The map itself, for changes that are to reach the memory alone.
    Numbers& InMemory() { return m_pNumbers; }
    void Store() const;
    /// Writes the key, and neither flushes nor records.
    void WriteLocally() const;
    /// Takes the server's map, if it sent one, into the memory alone. Raises, changing nothing, when it is malformed.
    void MergeFrom(const UserData& data);

    /// A malformed text is logged.
    void Load() override;
    std::string Text() const override;

private:
    void Read(std::string_view json);

    Numbers m_pNumbers;
};

} // namespace qv
