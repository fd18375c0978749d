#pragma once

#include "engine/java/Java.h"

#include <jni.h>

namespace qv {

/// The bridge over the host's running Java machine, which must hold the player class. Make it on a thread that sees
/// the application's classes, and use it on threads that are attached. From then on `Player.sendMessage` reaches
/// the engine, so the host stops its plugins before it ends the engine. Raises `JavaError`.
std::shared_ptr<IJavaBridge> MakeJniBridge(JavaVM& machine);

} // namespace qv
