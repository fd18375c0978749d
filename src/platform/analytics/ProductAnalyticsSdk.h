#pragma once

#include "events/types/PropertyMap.h"
#include "platform/Sdk.h"

namespace qv {

/// Where the SDK sends its records.
struct AnalyticsToken {
    enum class EMode { Normal, Debug };
    enum class ETimeZone { Local, Utc };

    std::string appId;
    std::string serverUrl;
    EMode mode = EMode::Normal;
    ETimeZone timeZone = ETimeZone::Local;
};

/// An event that counts only the first time its id is seen. The bridge also takes it from `Events`.
struct AnalyticsFirstEvent {
    std::string eventName;
    PropertyMap properties;
    /// Empty: the device's.
    std::string firstCheckId;
};

/// Is asked, while an event is being recorded, for the properties that every event carries.
class IDynamicSuperProperties {
public:
    virtual ~IDynamicSuperProperties() = default;
    virtual PropertyMap GetDynamicSuperProperties() = 0;
};

/// What the game needs of a product-analytics SDK, which is only ever its default instance; see `Sdk`. It is called on
/// the main thread.
class ProductAnalyticsSdk {
public:
    // The kinds of automatic event, as bits.
    static constexpr int kAppStart = 1;
    static constexpr int kAppEnd = 2;
    static constexpr int kAppCrash = 16;
    static constexpr int kAppInstall = 32;

    virtual ~ProductAnalyticsSdk() = default;

    virtual void Start(const AnalyticsToken&) {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an SDK keeps them, though this one has none to keep.
    virtual void SetDynamicSuperProperties(std::shared_ptr<IDynamicSuperProperties>) {}
    virtual void EnableAutoTrack(int /*kinds*/) {}
    virtual void Login(std::string_view /*accountId*/) {}

    virtual void Track(std::string_view /*name*/, const PropertyMap&) {}
    virtual void TrackFirst(const AnalyticsFirstEvent&) {}
    virtual void UserSet(const PropertyMap&) {}
    /// Only those that have no value yet.
    virtual void UserSetOnce(const PropertyMap&) {}
    virtual void Flush() {}

    virtual std::string DistinctId() const { return {}; }
    virtual std::string DeviceId() const { return {}; }
};

} // namespace qv
