#include "engine/java/Java.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/scene/Scene.h"

#include <mutex>

namespace qv {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
};

struct Link {
    std::vector<Message> TakeMessages() {
        const std::lock_guard lock(mutex);
        return std::exchange(messages, {});
    }

    std::mutex mutex; ///< Guards the messages.
    std::vector<Message> messages;
    std::shared_ptr<IJavaBridge> bridge;
};

} // namespace

void Java::SetBridge(std::shared_ptr<IJavaBridge> bridge) {
    Static<Link>().bridge = std::move(bridge);
}

std::shared_ptr<JavaClass> Java::FindClass(std::string_view name) {
    const std::shared_ptr<IJavaBridge>& bridge = Static<Link>().bridge;
    return bridge ? bridge->FindClass(name) : nullptr;
}

JavaRef Java::CurrentActivity() {
    const std::shared_ptr<JavaClass> player = FindClass(kPlayerClass);
    return player ? player->GetStatic<JavaRef>(kActivityField) : nullptr;
}

void Java::PostMessage(std::string objectName, std::string method, std::string argument) {
    Link& link = Static<Link>();
    const std::lock_guard lock(link.mutex);
    link.messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void Java::DeliverMessages() {
    for (const Message& message : Static<Link>().TakeMessages())
        Guarded([&] { Scene::SendMessage(message.objectName, message.method, message.argument); });
}

} // namespace qv
