#include "engine/java/JniBridge.h"

#include "engine/base/Log.h"
#include "engine/java/JniScope.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace qv {
namespace {

constexpr jint kStaticModifier = 8;
constexpr size_t kReferencesPerArgument = 4;

/// Keeps a Java object alive beyond the scope that found it.
class GlobalRef {
public:
    GlobalRef(const JniScope& jni, jobject object)
        : m_pMachine(jni.Machine()), m_pObject(jni.Do(&JNIEnv::NewGlobalRef, object)) {}
    GlobalRef(const GlobalRef&) = delete;
    GlobalRef& operator=(const GlobalRef&) = delete;
    ~GlobalRef() {
        if (JNIEnv* env = JniScope::Environment(m_pMachine))
            env->DeleteGlobalRef(m_pObject);
    }

    JavaVM& Machine() const { return m_pMachine; }
    jobject Object() const { return m_pObject; }
    jclass Class() const { return static_cast<jclass>(m_pObject); }

private:
    JavaVM& m_pMachine;
    jobject m_pObject;
};

class JniObject final : public JavaObject {
public:
    JniObject(const JniScope& jni, jobject object) : m_pRef(jni, object) {}

    jobject Object() const { return m_pRef.Object(); }

private:
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;

    GlobalRef m_pRef;
};

/// How a value crosses JNI. The other primitive types are not carried.
enum class EKind { Void, Boolean, Int, Long, Object, Unsupported };

EKind KindOf(const JniScope& jni, jobject type) {
    static constexpr std::pair<std::string_view, EKind> kPrimitives[] = {
        {"void", EKind::Void}, {"boolean", EKind::Boolean}, {"int", EKind::Int}, {"long", EKind::Long}};
    if (!jni.Do(&JNIEnv::CallBooleanMethod, type, jni.Method(type, "isPrimitive", "()Z")))
        return EKind::Object;
    const std::string name = jni.NameOf(type);
    const auto* found = std::ranges::find(kPrimitives, name, [](const auto& entry) { return entry.first; });
    return found == std::end(kPrimitives) ? EKind::Unsupported : found->second;
}

bool IsStatic(const JniScope& jni, jobject member) {
    return jni.Do(&JNIEnv::CallIntMethod, member, jni.Method(member, "getModifiers", "()I")) & kStaticModifier;
}

struct Argument {
    EKind kind;
    jvalue value;
};

Argument ToJni(const JniScope& jni, const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return {EKind::Boolean, {.z = *flag}};
    if (const auto* number = std::get_if<int32_t>(&value))
        return {EKind::Int, {.i = *number}};
    if (const auto* number = std::get_if<int64_t>(&value))
        return {EKind::Long, {.j = *number}};
    if (const auto* text = std::get_if<std::string>(&value))
        return {EKind::Object, {.l = jni.ToJava(*text)}};
    if (const auto* numbers = std::get_if<std::vector<int64_t>>(&value)) {
        const auto size = static_cast<jsize>(numbers->size());
        const jlongArray array = jni.Do(&JNIEnv::NewLongArray, size);
        jni.Do(&JNIEnv::SetLongArrayRegion, array, 0, size, numbers->data());
        return {EKind::Object, {.l = array}};
    }
    const auto* object = std::get_if<JavaRef>(&value);
    return {EKind::Object, {.l = object && *object ? dynamic_cast<JniObject&>(**object).Object() : nullptr}};
}

JavaValue FromJni(const JniScope& jni, jobject object) {
    const auto isA = [&](const char* type) {
        return jni.Do(&JNIEnv::IsInstanceOf, object, jni.Do(&JNIEnv::FindClass, type));
    };
    if (!object)
        return {};
    if (isA("java/lang/String"))
        return jni.ToText(static_cast<jstring>(object));
    if (isA("[J")) {
        auto* const array = static_cast<jlongArray>(object);
        std::vector<int64_t> numbers(jni.Do(&JNIEnv::GetArrayLength, array));
        jni.Do(&JNIEnv::GetLongArrayRegion, array, 0, static_cast<jsize>(numbers.size()), numbers.data());
        return numbers;
    }
    return std::make_shared<JniObject>(jni, object);
}

/// Makes the one of JNI's typed calls that suits `type`.
template <class Void, class Boolean, class Int, class Long, class Object, class... Args>
JavaValue Fetch(const JniScope& jni, jobject type, std::tuple<Void, Boolean, Int, Long, Object> calls, Args... args) {
    const auto [forVoid, forBoolean, forInt, forLong, forObject] = calls;
    switch (KindOf(jni, type)) {
    case EKind::Void: jni.Do(forVoid, args...); return {};
    case EKind::Boolean: return jni.Do(forBoolean, args...) != JNI_FALSE;
    case EKind::Int: return int32_t{jni.Do(forInt, args...)};
    case EKind::Long: return int64_t{jni.Do(forLong, args...)};
    case EKind::Object: return FromJni(jni, jni.Do(forObject, args...));
    case EKind::Unsupported: break;
    }
    throw JavaError(fmt::format("the Java bridge does not carry the type {}", jni.NameOf(type)));
}

/// One call: its arguments in JNI's form, and the search for the public member that takes them.
class Invocation {
public:
    Invocation(JavaVM& machine, const JavaArguments& arguments)
        : m_pJni(machine, arguments.size() * kReferencesPerArgument) {
        for (const JavaValue& value : arguments) {
            const Argument argument = ToJni(m_pJni, value);
            m_pKinds.push_back(argument.kind);
            m_pValues.push_back(argument.value);
        }
    }

    JavaValue OnObject(jobject object, std::string_view name) const {
        const jobject method = Choose(m_pJni.Do(&JNIEnv::GetObjectClass, object), kMethods, name, false);
        const std::tuple calls(&JNIEnv::CallVoidMethodA, &JNIEnv::CallBooleanMethodA, &JNIEnv::CallIntMethodA,
                               &JNIEnv::CallLongMethodA, &JNIEnv::CallObjectMethodA);
        return Fetch(m_pJni, ResultType(method), calls, object, Id(method), m_pValues.data());
    }

    JavaValue OnClass(jclass type, std::string_view name) const {
        const jobject method = Choose(type, kMethods, name, true);
        const std::tuple calls(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallStaticBooleanMethodA,
                               &JNIEnv::CallStaticIntMethodA, &JNIEnv::CallStaticLongMethodA,
                               &JNIEnv::CallStaticObjectMethodA);
        return Fetch(m_pJni, ResultType(method), calls, type, Id(method), m_pValues.data());
    }

    JavaRef Construct(jclass type) const {
        const jobject constructor = Choose(type, kConstructors, m_pJni.NameOf(type), false);
        return std::make_shared<JniObject>(m_pJni,
                                           m_pJni.Do(&JNIEnv::NewObjectA, type, Id(constructor), m_pValues.data()));
    }

private:
    /// The reflection call that lists one sort of member.
    struct Listing {
        const char* name;
        const char* signature;
    };
    static constexpr Listing kMethods{"getMethods", "()[Ljava/lang/reflect/Method;"};
    static constexpr Listing kConstructors{"getConstructors", "()[Ljava/lang/reflect/Constructor;"};

    jmethodID Id(jobject member) const { return m_pJni.Do(&JNIEnv::FromReflectedMethod, member); }
    jobject ResultType(jobject method) const { return m_pJni.Ask(method, "getReturnType", "()Ljava/lang/Class;"); }

    /// Of the members that take the arguments, the one with the most parameters of exactly their types.
    jobject Choose(jclass type, Listing listing, std::string_view name, bool isStatic) const {
        auto* const members = m_pJni.Ask<jobjectArray>(type, listing.name, listing.signature);
        jsize best = 0;
        std::optional<int> bestFit;
        for (jsize i = 0, count = m_pJni.Do(&JNIEnv::GetArrayLength, members); i < count; ++i) {
            const JniScope inner(m_pJni.Machine());
            const jobject member = inner.Do(&JNIEnv::GetObjectArrayElement, members, i);
            if (inner.NameOf(member) != name || IsStatic(inner, member) != isStatic)
                continue;
            if (const std::optional<int> fit = Fit(member); fit > bestFit) {
                best = i;
                bestFit = fit;
            }
        }
        if (!bestFit)
            throw JavaError(fmt::format("{} has no {} that takes these arguments", m_pJni.NameOf(type), name));
        return m_pJni.Do(&JNIEnv::GetObjectArrayElement, members, best);
    }

    /// How many objects are of exactly their parameter's class; none when the member does not take the arguments.
    std::optional<int> Fit(jobject member) const {
        auto* const parameters = m_pJni.Ask<jobjectArray>(member, "getParameterTypes", "()[Ljava/lang/Class;");
        if (std::cmp_not_equal(m_pJni.Do(&JNIEnv::GetArrayLength, parameters), m_pKinds.size()))
            return std::nullopt;
        int exact = 0;
        for (size_t i = 0; i < m_pKinds.size(); ++i) {
            const JniScope inner(m_pJni.Machine());
            const jobject parameter = inner.Do(&JNIEnv::GetObjectArrayElement, parameters, static_cast<jsize>(i));
            if (KindOf(inner, parameter) != m_pKinds[i])
                return std::nullopt;
            if (const jobject object = m_pKinds[i] == EKind::Object ? m_pValues[i].l : nullptr) {
                if (!inner.Do(&JNIEnv::IsInstanceOf, object, static_cast<jclass>(parameter)))
                    return std::nullopt;
                exact += inner.Do(&JNIEnv::IsSameObject, parameter, inner.Do(&JNIEnv::GetObjectClass, object));
            }
        }
        return exact;
    }

    JniScope m_pJni;
    std::vector<EKind> m_pKinds;
    std::vector<jvalue> m_pValues;
};

JavaValue JniObject::Invoke(std::string_view method, const JavaArguments& arguments) {
    return Invocation(m_pRef.Machine(), arguments).OnObject(Object(), method);
}

class JniClass final : public JavaClass {
public:
    JniClass(const JniScope& jni, jobject type) : m_pRef(jni, type) {}

private:
    JavaValue InvokeStatic(std::string_view method, const JavaArguments& arguments) override {
        return Invocation(m_pRef.Machine(), arguments).OnClass(m_pRef.Class(), method);
    }

    JavaRef Construct(const JavaArguments& arguments) override {
        return Invocation(m_pRef.Machine(), arguments).Construct(m_pRef.Class());
    }

    JavaValue ReadStatic(std::string_view name) override {
        const JniScope jni(m_pRef.Machine());
        const jobject field =
            jni.Ask(m_pRef.Class(), "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;", jni.ToJava(name));
        if (!IsStatic(jni, field))
            throw JavaError(fmt::format("the Java field {} is not static", name));
        // No field is void, so the first entry is never used.
        const std::tuple calls(&JNIEnv::GetStaticObjectField, &JNIEnv::GetStaticBooleanField,
                               &JNIEnv::GetStaticIntField, &JNIEnv::GetStaticLongField, &JNIEnv::GetStaticObjectField);
        return Fetch(jni, jni.Ask(field, "getType", "()Ljava/lang/Class;"), calls, m_pRef.Class(),
                     jni.Do(&JNIEnv::FromReflectedField, field));
    }

    GlobalRef m_pRef;
};

void JNICALL OnSendMessage(JNIEnv* env, jclass, jstring objectName, jstring method, jstring argument) {
    JavaVM* machine = nullptr;
    if (env->GetJavaVM(&machine) != JNI_OK)
        return;
    Guarded([&] {
        const JniScope jni(*machine);
        Java::PostMessage(jni.ToText(objectName), jni.ToText(method), jni.ToText(argument));
    });
}

class JniBridge final : public IJavaBridge {
public:
    JniBridge(const JniScope& jni, jclass player) : m_pPlayer(jni, player) {
        char name[] = "sendMessage";
        char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod method{name, signature, reinterpret_cast<void*>(&OnSendMessage)};
        jni.Do(&JNIEnv::RegisterNatives, player, &method, 1);
    }

    std::shared_ptr<JavaClass> FindClass(std::string_view name) override {
        // Through the player's loader: on a native thread, JNI's own search sees only the system's classes.
        const JniScope jni(m_pPlayer.Machine());
        const jobject loader = jni.Ask(m_pPlayer.Class(), "getClassLoader", "()Ljava/lang/ClassLoader;");
        const jclass reflection = jni.Do(&JNIEnv::GetObjectClass, m_pPlayer.Object());
        const jmethodID forName = jni.Do(&JNIEnv::GetStaticMethodID, reflection, "forName",
                                         "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
        try {
            return std::make_shared<JniClass>(
                jni, jni.Do(&JNIEnv::CallStaticObjectMethod, reflection, forName, jni.ToJava(name), JNI_TRUE, loader));
        } catch (const JavaError& error) {
            if (std::string_view(error.what()).starts_with("java.lang.ClassNotFoundException"))
                return nullptr;
            throw;
        }
    }

private:
    GlobalRef m_pPlayer;
};

} // namespace

std::shared_ptr<IJavaBridge> MakeJniBridge(JavaVM& machine) {
    std::string path(Java::kPlayerClass);
    std::ranges::replace(path, '.', '/');
    const JniScope jni(machine);
    return std::make_shared<JniBridge>(jni, jni.Do(&JNIEnv::FindClass, path.c_str()));
}

} // namespace qv
