#include "core/host/GameHelper.h"

#include "core/text/Format.h"
#include "engine/base/Statics.h"
#include "engine/system/Application.h"

namespace qv {
namespace {

struct RequestCounter {
    uint8_t last_num = 0;
};

} // namespace

std::string GameHelper::GetDeviceUniqueIdentifier() {
    return Application::DeviceIdentifier();
}

std::string GameHelper::GetUniqueId(std::string_view prefix, int time, int userId) {
    return Format("{0}S{1:X6}S{2:X6}S{3:X6}", prefix, time, ++Static<RequestCounter>().last_num, userId);
}

} // namespace qv
