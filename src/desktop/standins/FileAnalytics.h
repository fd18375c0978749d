#pragma once

#include "engine/base/Handle.h"
#include "platform/analytics/AttributionSdk.h"
#include "platform/analytics/ProductAnalyticsSdk.h"

#include <filesystem>
#include <fstream>

namespace qv {

/// "analytics.jsonl" in the data folder, to which both stand-ins add one JSON object for each call that a real SDK
/// would upload: "sdk", "call", "name" and "properties".
class AnalyticsFile {
public:
    static constexpr std::string_view kName = "analytics.jsonl";

    /// Without a folder nothing is written.
    explicit AnalyticsFile(const std::filesystem::path& folder);

    void Write(std::string_view sdk, std::string_view call, std::string_view name, const PropertyMap& properties = {});

private:
    std::ofstream m_pFile;
};

/// Stands in for the attribution SDK, "af". Its calls are "start", "event" and "customer_user_id".
class FileAttributionSdk final : public AttributionSdk {
public:
    static constexpr float kAnswerSeconds = 1;

    explicit FileAttributionSdk(std::shared_ptr<AnalyticsFile> file) : m_pFile(std::move(file)) {}

    void SetDebugLog(bool on) override { m_bDebug = on; }
    void Init(std::string_view devKey, std::string_view appId, std::string_view listener) override;
    void Start() override;
    void SendEvent(std::string_view name, const TextMap& values) override;
    void SetCustomerUserId(std::string_view id) override;
    void Log(std::string_view label, std::string_view text) override;
    TextMap ParseCallback(std::string_view text) const override;

    /// What the listener hears, a moment after the start.
    std::string conversionData = R"({"af_status":"Organic","media_source":"desktop"})";

private:
    std::shared_ptr<AnalyticsFile> m_pFile;
    std::string m_strAppId;
    std::string m_strListener;
    bool m_bDebug = false;
    /// Owns the timer of the answer.
    Tracked m_pLife;
};

/// Stands in for the product-analytics SDK, "tga". Its calls are "start", "event", "first_event", "user_set",
/// "user_set_once", "login", "auto_track" and "flush". An event's own properties follow the super properties, and win.
class FileProductAnalyticsSdk final : public ProductAnalyticsSdk {
public:
    explicit FileProductAnalyticsSdk(std::shared_ptr<AnalyticsFile> file) : m_pFile(std::move(file)) {}

    void Start(const AnalyticsToken& token) override;
    void SetDynamicSuperProperties(std::shared_ptr<IDynamicSuperProperties> provider) override;
    void EnableAutoTrack(int kinds) override;
    void Login(std::string_view accountId) override;
    void Track(std::string_view name, const PropertyMap& properties) override;
    void TrackFirst(const AnalyticsFirstEvent& event) override;
    void UserSet(const PropertyMap& properties) override;
    void UserSetOnce(const PropertyMap& properties) override;
    void Flush() override;
    std::string DistinctId() const override;
    std::string DeviceId() const override;

private:
    PropertyMap WithSuperProperties(const PropertyMap& properties) const;

    std::shared_ptr<AnalyticsFile> m_pFile;
    std::shared_ptr<IDynamicSuperProperties> m_pProvider;
};

} // namespace qv
