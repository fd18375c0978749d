#include "engine/java/JniScope.h"

#include "engine/java/Java.h"

namespace qv {
namespace {

constexpr size_t kReferences = 32;

} // namespace

JniScope::JniScope(JavaVM& machine, size_t extraReferences) : m_pMachine(machine), m_pEnv(Environment(machine)) {
    if (!m_pEnv)
        throw JavaError("this thread is not attached to the Java machine");
    Do(&JNIEnv::PushLocalFrame, static_cast<jint>(kReferences + extraReferences));
}

JniScope::~JniScope() {
    m_pEnv->PopLocalFrame(nullptr);
}

JNIEnv* JniScope::Environment(JavaVM& machine) {
    void* environment = nullptr;
    return machine.GetEnv(&environment, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(environment) : nullptr;
}

jmethodID JniScope::Method(jobject object, const char* name, const char* signature) const {
    const JniScope inner(m_pMachine);
    return Do(&JNIEnv::GetMethodID, Do(&JNIEnv::GetObjectClass, object), name, signature);
}

std::string JniScope::NameOf(jobject object) const {
    const JniScope inner(m_pMachine);
    return ToText(Ask<jstring>(object, "getName", "()Ljava/lang/String;"));
}

jstring JniScope::ToJava(std::string_view text) const {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = Do(&JNIEnv::NewByteArray, size);
    Do(&JNIEnv::SetByteArrayRegion, bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = Do(&JNIEnv::FindClass, "java/lang/String");
    const jmethodID constructor = Do(&JNIEnv::GetMethodID, type, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(Do(&JNIEnv::NewObject, type, constructor, bytes, Do(&JNIEnv::NewStringUTF, "UTF-8")));
}

std::string JniScope::ToText(jstring text) const {
    if (!text)
        return {};
    const JniScope inner(m_pMachine);
    auto* const bytes = Ask<jbyteArray>(text, "getBytes", "(Ljava/lang/String;)[B", Do(&JNIEnv::NewStringUTF, "UTF-8"));
    const jsize size = Do(&JNIEnv::GetArrayLength, bytes);
    std::string result(size, '\0');
    Do(&JNIEnv::GetByteArrayRegion, bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

void JniScope::RaisePending() const {
    if (!m_pEnv->ExceptionCheck())
        return;
    const jthrowable thrown = m_pEnv->ExceptionOccurred();
    m_pEnv->ExceptionClear();

    // Not through `Do`: describing an exception can throw in turn, and that must not go on for ever.
    const jmethodID describe = m_pEnv->GetMethodID(m_pEnv->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    auto* const description = static_cast<jstring>(describe ? m_pEnv->CallObjectMethod(thrown, describe) : nullptr);
    if (m_pEnv->ExceptionCheck() || !description) {
        m_pEnv->ExceptionClear();
        throw JavaError("a Java exception that cannot describe itself");
    }
    std::string text(m_pEnv->GetStringUTFLength(description), '\0');
    m_pEnv->GetStringUTFRegion(description, 0, m_pEnv->GetStringLength(description), text.data());
    throw JavaError(text);
}

} // namespace qv
