#pragma once

#include <jni.h>

namespace qv {

/// The embedded Java machine, which holds the classes under classes/. A process can start only one.
JavaVM& TheMachine();

} // namespace qv
