#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace qv {

/// A stretch of JNI calls on this thread, whose local references end with it. Every call goes through `Do`, which
/// turns a Java exception into a `JavaError`, so none is ever left pending.
class JniScope {
public:
    /// Raises when the thread is not attached to the machine.
    explicit JniScope(JavaVM& machine, size_t extraReferences = 0);
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;
    ~JniScope();

    /// Null when the thread is not attached.
    static JNIEnv* Environment(JavaVM& machine);
    JavaVM& Machine() const { return m_pMachine; }

    template <class Function, class... Args>
    auto Do(Function function, Args... arguments) const {
        if constexpr (std::is_void_v<std::invoke_result_t<Function, JNIEnv*, Args...>>) {
            (m_pEnv->*function)(arguments...);
            RaisePending();
        } else {
            const auto result = (m_pEnv->*function)(arguments...);
            RaisePending();
            return result;
        }
    }

    jmethodID Method(jobject object, const char* name, const char* signature) const;
    /// Calls a method whose signature is known and that gives an object.
    template <class R = jobject, class... Args>
    R Ask(jobject object, const char* name, const char* signature, Args... arguments) const {
        return static_cast<R>(Do(&JNIEnv::CallObjectMethod, object, Method(object, name, signature), arguments...));
    }
    /// Of a class or a reflected member.
    std::string NameOf(jobject object) const;

    /// These two convert real UTF-8, where JNI's own functions take a form that mangles emoji and the zero byte.
    jstring ToJava(std::string_view text) const;
    /// Null is the empty text.
    std::string ToText(jstring text) const;

private:
    void RaisePending() const;

    JavaVM& m_pMachine;
    JNIEnv* m_pEnv;
};

} // namespace qv
