#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

/// An argument or a result: void or null, boolean, int, long, String, long[], or any other object.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string, std::vector<int64_t>, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

/// Java threw, no member fits a call, or a result is not of the type asked for.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The value as a `T`. Null reads as the empty string, array or reference.
template <class T>
T JavaCast(JavaValue value) {
    if constexpr (!std::is_void_v<T>) {
        if (T* held = std::get_if<T>(&value))
            return std::move(*held);
        if (std::is_arithmetic_v<T> || !std::holds_alternative<std::monostate>(value))
            throw JavaError("a Java value is not of the type asked for");
        return T();
    }
}

/// An object on the Java side, kept alive while it is held. A method is chosen by its name and its arguments' types.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    template <class R = void, class... Args>
    R Call(std::string_view method, Args&&... arguments) {
        return JavaCast<R>(Invoke(method, {JavaValue(std::forward<Args>(arguments))...}));
    }

protected:
    virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments) = 0;
};

/// A class on the Java side.
class JavaClass {
public:
    virtual ~JavaClass() = default;

    template <class R = void, class... Args>
    R CallStatic(std::string_view method, Args&&... arguments) {
        return JavaCast<R>(InvokeStatic(method, {JavaValue(std::forward<Args>(arguments))...}));
    }

    template <class R>
    R GetStatic(std::string_view field) {
        return JavaCast<R>(ReadStatic(field));
    }

    template <class... Args>
    JavaRef New(Args&&... arguments) {
        return Construct({JavaValue(std::forward<Args>(arguments))...});
    }

protected:
    virtual JavaValue InvokeStatic(std::string_view method, const JavaArguments& arguments) = 0;
    virtual JavaValue ReadStatic(std::string_view field) = 0;
    virtual JavaRef Construct(const JavaArguments& arguments) = 0;
};

/// Where the classes come from: a virtual machine, or a stand-in for one.
class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;

    /// By its dotted name; null when there is no such class.
    virtual std::shared_ptr<JavaClass> FindClass(std::string_view name) = 0;
};

/// The way to the Android host, and back. Main thread only, but for `PostMessage`.
class Java {
public:
    /// The engine's own class on the Java side, and its static field that holds the activity.
    static constexpr std::string_view kPlayerClass = "com.quorvane.engine.Player";
    static constexpr std::string_view kActivityField = "currentActivity";

    static void SetBridge(std::shared_ptr<IJavaBridge> bridge);

    /// Null when there is no such class, or no bridge.
    static std::shared_ptr<JavaClass> FindClass(std::string_view name);
    /// Null when the host has none.
    static JavaRef CurrentActivity();

    /// From any thread, while the engine runs. The next frame hands the message to `Scene::SendMessage`.
    static void PostMessage(std::string objectName, std::string method, std::string argument);
    static void DeliverMessages();
};

} // namespace qv
