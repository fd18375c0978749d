#include "java/TheMachine.h"

#include "support/EngineTest.h"

#include <cstdio>

// A Java machine never frees its memory, and handles faults of its own as a matter of course.
// NOLINTBEGIN(bugprone-reserved-identifier): the sanitisers look for these names.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0";
}
extern "C" int __lsan_is_turned_off() {
    return 1;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace qv {
namespace {

/// The machine prints nothing but its complaints about the use of JNI.
jint JNICALL OnMachineOutput(FILE*, const char* format, va_list arguments) {
    std::array<char, 512> text{};
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    ADD_FAILURE() << text.data();
    return length;
}

} // namespace

JavaVM& TheMachine() {
    static JavaVM& machine = []() -> JavaVM& {
        std::string classPath =
            "-Djava.class.path=" + (BuiltContentFolder().parent_path() / "tests/probe.jar").string();
        char check[] = "-Xcheck:jni";
        char noStatistics[] = "-XX:-UsePerfData";
        char output[] = "vfprintf";
        JavaVMOption options[] = {
            {classPath.data()}, {check}, {noStatistics}, {output, reinterpret_cast<void*>(&OnMachineOutput)}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
        JavaVM* started = nullptr;
        void* environment = nullptr;
        if (JNI_CreateJavaVM(&started, &environment, &arguments) != JNI_OK)
            throw std::runtime_error("cannot start a Java machine");
        return *started;
    }();
    return machine;
}

} // namespace qv
