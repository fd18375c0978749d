#include "data/sdk/SDKConfig.h"

#include "core/log/Logger.h"
#include "core/records/JsonRecords.h"
#include "data/cipher/EncrptManager.h"
#include "engine/resources/Resources.h"

namespace qv {

std::shared_ptr<SDKConfig> ReadSdkConfig() {
    std::optional<std::string> file;
    const bool read = Logger::Guard([&] {
        file = Resources::Content().Read(SDKConfig::kFile);
        if (!file)
            throw std::runtime_error(std::string(SDKConfig::kFile) + " is missing");
    });
    return read ? ReadSdkConfig(*file) : nullptr;
}

std::shared_ptr<SDKConfig> ReadSdkConfig(std::string_view file) {
    std::shared_ptr<SDKConfig> config;
    Logger::Guard([&] {
        const std::string json = EncrptManager::Instance().DecryptBase64(EncrptManager::kConfigKeyId, file);
        config = std::make_shared<SDKConfig>(JsonRecords::Parse<SDKConfig>(json));
    });
    return config;
}

} // namespace qv
