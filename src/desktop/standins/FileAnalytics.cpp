/*
 * Writes analytics calls as lines of JSON in place of uploading them. Both SDK classes share one
 * `AnalyticsFile` and differ in the "sdk" name they pass to it. The attribution side also answers
 * its listener by a timed message after the start, so `Init` has to come before `Start`. The
 * product side merges the provider's super properties into events, but not into user properties.
 */
#include "desktop/standins/FileAnalytics.h"

#include "core/log/Logger.h"
#include "core/records/JsonUtil.h"
#include "core/time/Scheduler.h"
#include "engine/java/Java.h"
#include "engine/system/Application.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

constexpr std::string_view kAf = "af";
constexpr std::string_view kTga = "tga";

// A float that is infinite or not a number becomes null, since JSON has no way to write it.
template <class T>
Json JsonOf(const T& value) {
    if constexpr (std::is_same_v<T, DateTime>)
        return value.ToString();
    else if constexpr (std::is_same_v<T, float>) // By its shortest digits: widening would make 0.3 0.30000001192092896.
        return std::isfinite(value) ? Json::parse(ToText(value)) : Json();
    else
        return value;
}

} // namespace

AnalyticsFile::AnalyticsFile(const std::filesystem::path& folder) {
    if (folder.empty())
        return;
    // Opened to append, so the lines of earlier runs stay.
    m_pFile.open(folder / kName, std::ios::app);
    // A file that cannot be opened costs a warning, not the launch; `Write` then finds it closed
    // and drops its calls.
    if (!m_pFile)
        Logger::LogWarningFormat("cannot write {0}", kName);
}

void AnalyticsFile::Write(std::string_view sdk, std::string_view call, std::string_view name,
                          const PropertyMap& properties) {
    if (!m_pFile.is_open())
        return;
    // Made an object at once, so that a call without properties writes {} and not null.
    Json values = Json::object();
    for (const auto& [key, value] : properties)
        values[key] = std::visit([](const auto& held) { return JsonOf(held); }, value);
    // `endl` flushes after each line, so a reader sees a call at once and a crash does not lose
    // it.
    m_pFile << JsonUtil::Dump({{"sdk", sdk}, {"call", call}, {"name", name}, {"properties", std::move(values)}})
            << std::endl;
}

void FileAttributionSdk::Init(std::string_view, std::string_view appId, std::string_view listener) {
    m_strAppId = appId;
    m_strListener = listener;
}

void FileAttributionSdk::Start() {
    m_pFile->Write(kAf, "start", m_strAppId);
    // With no listener there is nobody to answer, so the start is written but no timer is set.
    if (m_strListener.empty())
        return;
    // `conversionData` is read when the timer fires, not here, so a change made within that second
    // still reaches the listener.
    const auto answer = [this] { Java::PostMessage(m_strListener, std::string(kConversionData), conversionData); };
    Scheduler::Get().AddOnceTimer(kAnswerSeconds, Action{&m_pLife, answer});
}

void FileAttributionSdk::SendEvent(std::string_view name, const TextMap& values) {
    PropertyMap properties;
    for (const auto& [key, text] : values)
        properties.Set(key, text);
    m_pFile->Write(kAf, "event", name, properties);
}

void FileAttributionSdk::SetCustomerUserId(std::string_view id) {
    m_pFile->Write(kAf, "customer_user_id", id);
}

void FileAttributionSdk::Log(std::string_view label, std::string_view text) {
    if (m_bDebug)
        Logger::LogDebugFormat("attribution {0}: {1}", label, text);
}

// A null becomes empty text and other values become their text, because a `TextMap` holds nothing
// else.
TextMap FileAttributionSdk::ParseCallback(std::string_view text) const {
    const std::shared_ptr<const Json> json = JsonUtil::Parse(text);
    TextMap values;
    for (const auto& [key, value] : json->items())
        values.emplace_back(key, value.is_null() ? "" : JsonUtil::ToString(value));
    return values;
}

void FileProductAnalyticsSdk::Start(const AnalyticsToken& token) {
    m_pFile->Write(kTga, "start", token.appId, {{"server", token.serverUrl}});
}

// The provider is kept and asked again at each event, so its values are those of that moment.
// Events before this call carry their own properties alone.
void FileProductAnalyticsSdk::SetDynamicSuperProperties(std::shared_ptr<IDynamicSuperProperties> provider) {
    m_pProvider = std::move(provider);
}

void FileProductAnalyticsSdk::EnableAutoTrack(int kinds) {
    m_pFile->Write(kTga, "auto_track", "", {{"kinds", kinds}});
}

void FileProductAnalyticsSdk::Login(std::string_view accountId) {
    m_pFile->Write(kTga, "login", accountId);
}

void FileProductAnalyticsSdk::Track(std::string_view name, const PropertyMap& properties) {
    m_pFile->Write(kTga, "event", name, WithSuperProperties(properties));
}

void FileProductAnalyticsSdk::TrackFirst(const AnalyticsFirstEvent& event) {
    m_pFile->Write(kTga, "first_event", event.eventName, WithSuperProperties(event.properties));
}

void FileProductAnalyticsSdk::UserSet(const PropertyMap& properties) {
    m_pFile->Write(kTga, "user_set", "", properties);
}

void FileProductAnalyticsSdk::UserSetOnce(const PropertyMap& properties) {
    m_pFile->Write(kTga, "user_set_once", "", properties);
}

void FileProductAnalyticsSdk::Flush() {
    m_pFile->Write(kTga, "flush", "");
}

// Built from the device identifier, so a login does not change it. The prefix keeps it apart from
// `DeviceId`.
std::string FileProductAnalyticsSdk::DistinctId() const {
    return "visitor-" + DeviceId();
}

std::string FileProductAnalyticsSdk::DeviceId() const {
    return Application::DeviceIdentifier();
}

// The super properties go in first, and the event's own are set over them: with "level" 1 from the
// provider and 2 from the event, 2 is written.
PropertyMap FileProductAnalyticsSdk::WithSuperProperties(const PropertyMap& properties) const {
    PropertyMap all = m_pProvider ? m_pProvider->GetDynamicSuperProperties() : PropertyMap();
    for (const auto& [key, value] : properties)
        all.Set(key, value);
    return all;
}

} // namespace qv
