#pragma once

#include "core/events/Events.h"
#include "core/host/ComponentSingleton.h"
#include "events/AnalyticsEvents.h"

namespace qv {

struct AnalyticsFirstEvent;

/// The bits of an `sdkId`: the attribution SDK, the product-analytics SDK, or both.
enum class EAnalysisSDK { AF = 1, TGA = 2, ALL = 3 };

/// The one place where the game's events become analytics. It listens from its creation to its end and keeps nothing:
/// whatever it reports is read at the moment of the event.
class Analysis final : public ComponentSingleton<Analysis> {
public:
    /// The attribution SDK comes first, and gets every value as text.
    static void SendEvent(std::string_view eventName, const PropertyMap& properties, EAnalysisSDK sdkId);
    static void SendEvent(std::string_view eventName, EAnalysisSDK sdkId) { SendEvent(eventName, {}, sdkId); }

private:
    void OnCreateInstance() override;

    /// Registers each handler for the record that it takes. They end with this component.
    template <class... Event>
    void Listen(void (Analysis::*... handlers)(const Event&)) {
        (Events<Event>::Register({this, handlers}), ...);
    }

    void OnFirstEvent(const AnalyticsFirstEvent& event);
    void OnSetDynamicPropEvent(const SetDynamicPropEvent&);
    void OnEnableAutoTrackEvent(const EnableAutoTrackEvent&);
    void OnSetUserAttributeEvent(const SetUserAttributeEvent& event);
    void OnSetCustomerUserIdEvent(const SetCustomerUserIdEvent&);
};

} // namespace qv
