/*
 * Holds saved values in memory and writes changes through to the preferences and, for mirrored
 * ones, to the server's copy. A storing method changes the member first, then writes the key, then
 * calls Publish. That order matters because Publish takes the mirrored text from Text(), which
 * reads the member. Load runs the other way and neither flushes nor mirrors.
 */
#include "data/state/SavedValues.h"

#include "core/log/Logger.h"
#include "core/numbers/NumberHelper.h"
#include "core/records/JsonRecords.h"
#include "core/text/Format.h"
#include "data/cipher/NumberEncripter.h"
#include "data/state/GameServerData.h"
#include "engine/prefs/Prefs.h"

namespace qv {

const std::string* SavedValue::FindIn(const UserData& data) const {
    const auto found = data.find(m_strKey);
    return found == data.end() ? nullptr : &found->second;
}

void SavedValue::Publish() const {
    Prefs::Save();
    if (m_eMirror == EMirror::Mirrored)
        GameServerData::Instance().WriteData(m_strKey, Text());
}

template <class T>
bool SavedNumber<T>::Set(T value) {
    if (value == m_pValue)
        return false;
    Store(value);
    return true;
}

template <class T>
void SavedNumber<T>::Store(T value) {
    m_pValue = value;
    if constexpr (std::is_integral_v<T>)
        Prefs::SetInt(Key(), value);
    else
        Prefs::SetFloat(Key(), value);
    Publish();
}

template <class T>
void SavedNumber<T>::Load() {
    // The number in memory is passed as the default, so a key without a value leaves it unchanged.
    if constexpr (std::is_integral_v<T>)
        m_pValue = Prefs::GetInt(Key(), m_pValue);
    else
        m_pValue = Prefs::GetFloat(Key(), m_pValue);
}

template <class T>
std::string SavedNumber<T>::Text() const {
    if constexpr (std::is_integral_v<T>)
        return ToText(m_pValue);
    else
        return NumberHelper::NumberToString(m_pValue);
}

// The template bodies live in this file, so a number type not instantiated here fails to link.
template class SavedNumber<int>;
template class SavedNumber<float>;

// Masks the 0 as well, because Get decrypts whatever is stored, even before the first Load.
SavedMaskedInt::SavedMaskedInt(std::string_view key, EMirror mirror)
    : SavedValue(key, mirror), m_nMasked(NumberEncripter::Encript(0)) {}

int SavedMaskedInt::Get() const {
    return NumberEncripter::Decrypt(m_nMasked);
}

bool SavedMaskedInt::Set(int value) {
    if (value == Get())
        return false;
    m_nMasked = NumberEncripter::Encript(value);
    Prefs::SetInt(Key(), m_nMasked);
    Publish();
    return true;
}

void SavedMaskedInt::Load() {
    // Both the stored number and the default are already masked, so neither is encrypted again.
    m_nMasked = Prefs::GetInt(Key(), m_nMasked);
}

std::string SavedMaskedInt::Text() const {
    return ToText(m_nMasked);
}

bool SavedIdMap::Has(int id) const {
    return m_pNumbers.contains(std::to_string(id));
}

int SavedIdMap::Get(int id) const {
    const auto found = m_pNumbers.find(std::to_string(id));
    return found == m_pNumbers.end() ? 0 : found->second;
}

void SavedIdMap::Set(int id, int value) {
    // Ids become decimal text because JSON object names are strings: 1001 is filed as "1001".
    m_pNumbers[std::to_string(id)] = value;
    Store();
}

void SavedIdMap::Clear() {
    m_pNumbers.clear();
    Store();
}

// The preferences keep the id until Store or WriteLocally runs.
bool SavedIdMap::Erase(int id) {
    return m_pNumbers.erase(std::to_string(id)) > 0;
}

void SavedIdMap::Store() const {
    WriteLocally();
    Publish();
}

void SavedIdMap::WriteLocally() const {
    Prefs::SetString(Key(), Text());
}

void SavedIdMap::MergeFrom(const UserData& data) {
    if (const std::string* text = FindIn(data))
        Read(*text);
}

void SavedIdMap::Load() {
    Logger::Guard([this] { Read(Prefs::GetString(Key())); });
}

std::string SavedIdMap::Text() const {
    return JsonRecords::Write(m_pNumbers);
}

void SavedIdMap::Read(std::string_view json) {
    // An empty text keeps the current map. Parsing ends before the assignment, so a text that
    // raises also leaves the map whole.
    if (!json.empty())
        m_pNumbers = JsonRecords::Parse<Numbers>(json);
}

} // namespace qv
