#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Ends the intro at its timeline's signal.
class EntrySignalHandler final : public Component {
public:
    void OnEmitEntry();

private:
    bool OnMessage(std::string_view method, std::string_view argument) override;
};

/// Shakes the device between two signals of the intro's timeline, and no longer than the intro lasts.
class StockSignalHandler final : public Component {
public:
    void OnEmitStartStock();
    void OnEmitStopStock();

private:
    bool OnMessage(std::string_view method, std::string_view argument) override;
    void OnDestroy() override { OnEmitStopStock(); }
};

} // namespace qv
