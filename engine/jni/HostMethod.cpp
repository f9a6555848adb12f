/*
 * Calls one static Java method, through JNI or through an in-process handler, and emits an effect
 * record before each attempt. A JNI call goes ahead only if the signature's parameters fit the
 * overload used; invoke then picks the JNI function by the return type. Return values are dropped,
 * and a Java exception is cleared and logged rather than passed on.
 */
#include "engine/jni/Jni.h"

#include "engine/base/Effects.h"
#include "engine/base/Log.h"
#include "engine/jni/HostCall.h"

namespace engine {

bool clearPendingException(JNIEnv* env) {
    // Most JNI functions must not be called while an exception is pending, so this runs before
    // further JNI work.
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

void emitHostEffect(const std::string& classPath, const std::string& name, const std::string& signature,
                    const std::string* argument, bool missing) {
    EffectRecord record;
    record.kind = EffectKind::Host;
    record.classPath = classPath;
    record.method = name;
    record.signature = signature;
    // Tells a call without an argument apart from one with an empty string.
    record.hasArg = argument != nullptr;
    if (argument)
        record.arg = *argument;
    record.missing = missing;
    Effects::emit(record);
}

HostMethod::~HostMethod() {
    // A JNI local reference belongs to the thread that made it, so the object has to be destroyed
    // on the thread that looked the method up.
    if (m_env && m_class)
        m_env->DeleteLocalRef(m_class);
}

HostMethod::HostMethod(HostMethod&& other) noexcept
    : m_classPath(std::move(other.m_classPath)), m_name(std::move(other.m_name)),
      m_signature(std::move(other.m_signature)), m_env(other.m_env), m_class(other.m_class),
      m_method(other.m_method), m_local(std::move(other.m_local)) {
    // Emptied so that the moved-from destructor does not delete the same reference again.
    other.m_env = nullptr;
    other.m_class = nullptr;
    other.m_method = nullptr;
}

void HostMethod::call() {
    emitHostEffect(m_classPath, m_name, m_signature, nullptr, false);
    if (m_local) {
        m_local(std::nullopt);
        return;
    }
    if (!m_env || !m_method)
        return;
    // Searching backwards from position 0 tests the prefix only: "()V" passes, "(I)V" does not.
    if (m_signature.rfind("()", 0) != 0) {
        log("host %s %s %s: cannot be called without arguments", m_classPath.c_str(), m_name.c_str(),
            m_signature.c_str());
        return;
    }
    invoke(nullptr);
}

void HostMethod::call(const std::string& argument) {
    emitHostEffect(m_classPath, m_name, m_signature, &argument, false);
    if (m_local) {
        m_local(argument);
        return;
    }
    if (!m_env || !m_method)
        return;
    // Only the parameter part is compared, so the return type may be anything invoke handles.
    if (m_signature.rfind("(Ljava/lang/String;)", 0) != 0) {
        log("host %s %s %s: does not take one string", m_classPath.c_str(), m_name.c_str(),
            m_signature.c_str());
        return;
    }
    jstring text = m_env->NewStringUTF(argument.c_str());
    // A null result comes with a pending exception, which has to be cleared before other JNI
    // calls.
    if (!text) {
        clearPendingException(m_env);
        log("host %s %s: cannot make the string argument", m_classPath.c_str(), m_name.c_str());
        return;
    }
    invoke(text);
    m_env->DeleteLocalRef(text);
}

void HostMethod::invoke(jstring argument) {
    const std::size_t close = m_signature.find(')');
    // The character after the parenthesis decides: "(Ljava/lang/String;)Z" gives 'Z'. A signature
    // with nothing there counts as void.
    const char result =
        close == std::string::npos || close + 1 >= m_signature.size() ? 'V' : m_signature[close + 1];
    jvalue list[1];
    // For a method without parameters this is null and JNI does not read it.
    list[0].l = argument;
    switch (result) {
    case 'V':
        m_env->CallStaticVoidMethodA(m_class, m_method, list);
        break;
    case 'L':
    case '[':
        // The returned object is unused, so its local reference is released at once instead of
        // piling up on a long-lived native thread.
        if (jobject returned = m_env->CallStaticObjectMethodA(m_class, m_method, list))
            m_env->DeleteLocalRef(returned);
        break;
    case 'Z':
        m_env->CallStaticBooleanMethodA(m_class, m_method, list);
        break;
    case 'B':
        m_env->CallStaticByteMethodA(m_class, m_method, list);
        break;
    case 'C':
        m_env->CallStaticCharMethodA(m_class, m_method, list);
        break;
    case 'S':
        m_env->CallStaticShortMethodA(m_class, m_method, list);
        break;
    case 'I':
        m_env->CallStaticIntMethodA(m_class, m_method, list);
        break;
    case 'J':
        m_env->CallStaticLongMethodA(m_class, m_method, list);
        break;
    case 'F':
        m_env->CallStaticFloatMethodA(m_class, m_method, list);
        break;
    case 'D':
        m_env->CallStaticDoubleMethodA(m_class, m_method, list);
        break;
    default:
        break;
    }
    if (clearPendingException(m_env))
        log("host %s %s %s threw an exception", m_classPath.c_str(), m_name.c_str(), m_signature.c_str());
}
} // namespace engine
