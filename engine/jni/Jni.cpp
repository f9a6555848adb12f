/*
 * Keeps the process's Java VM and looks up static Java methods with it from whichever thread asks.
 * setJavaVM stores the VM first, since getEnv reads it, and then finds the class loader that
 * findClass falls back on. getEnv attaches a thread the VM does not know, and a thread-local
 * object detaches it when the thread ends. With no VM set, lookups go to HostRegistry instead.
 */
#include "engine/jni/Jni.h"

#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/jni/HostCall.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

// The VM handed over at load and the app's class loader, found on the thread that loaded us.
struct VmState {
    // Not recursive: getEnv and getJavaVM lock it, so neither may be called while it is held.
    std::mutex mutex;
    JavaVM* vm = nullptr;
    // Has to be a global reference, because a local one would not be valid on other threads or
    // after the native call returns.
    jobject loader = nullptr; // global ref
    jmethodID loadClass = nullptr;
};

VmState& state() {
    static VmState s;
    return s;
}

// AttachCurrentThread takes void** in the JDK's jni.h and JNIEnv** in Android's.
[[maybe_unused]] jint attach(jint(JNICALL* fn)(JavaVM*, void**, void*), JavaVM* vm, JNIEnv** env) {
    return fn(vm, reinterpret_cast<void**>(env), nullptr);
}
// Taking the function as a parameter lets overload resolution pick the variant that fits the
// header in use; the other one stays unused.
[[maybe_unused]] jint attach(jint(JNICALL* fn)(JavaVM*, JNIEnv**, void*), JavaVM* vm, JNIEnv** env) {
    return fn(vm, env, nullptr);
}

// Detaches, at its exit, a thread that getEnv attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        // Stays null on threads that were attached already, as those are not ours to detach.
        if (vm)
            vm->DetachCurrentThread();
    }
};
// Its destructor runs when its own thread ends, which is the point; no other thread can reach it.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wexit-time-destructors"
#endif
thread_local AttachedThread t_attached;
#ifdef __clang__
#pragma clang diagnostic pop
#endif

// The class loader of the calling thread's context, else the system class loader (global ref).
jobject findAppLoader(JNIEnv* env, jmethodID& loadClass) {
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jclass threadClass = env->FindClass("java/lang/Thread");
    jobject loader = nullptr;
    if (loaderClass && threadClass) {
        jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
        jmethodID context =
            env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
        // A failed method lookup leaves a null ID, so no call is made with it; its exception is
        // cleared further down.
        jobject thread = current && context ? env->CallStaticObjectMethod(threadClass, current) : nullptr;
        if (thread && !clearPendingException(env)) {
            loader = env->CallObjectMethod(thread, context);
            clearPendingException(env);
        }
        if (thread)
            env->DeleteLocalRef(thread);
        clearPendingException(env);
        // Reached when the thread has no context loader as well as when asking for it failed.
        if (!loader) {
            jmethodID system =
                env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
            loader = system ? env->CallStaticObjectMethod(loaderClass, system) : nullptr;
            clearPendingException(env);
        }
        loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    }
    clearPendingException(env);
    // The global reference is made before the loop below deletes the local one it is copied from.
    jobject global = loader && loadClass ? env->NewGlobalRef(loader) : nullptr;
    for (jobject local : {static_cast<jobject>(loaderClass), static_cast<jobject>(threadClass), loader}) {
        if (local)
            env->DeleteLocalRef(local);
    }
    return global;
}

// A class by slashed path: FindClass first, then the app's loader (for threads whose own loader
// is not the app's). A local ref, or nullptr with no exception pending.
jclass findClass(JNIEnv* env, const std::string& classPath) {
    if (jclass found = env->FindClass(classPath.c_str()))
        return found;
    clearPendingException(env);
    VmState& s = state();
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        // Only the copying is locked, so the mutex is not held while the loader runs Java code.
        std::lock_guard lock(s.mutex);
        loader = s.loader;
        loadClass = s.loadClass;
    }
    if (!loader)
        return nullptr;
    std::string dotted = classPath;
    // ClassLoader.loadClass wants dots where FindClass wants slashes: "java/lang/String" becomes
    // "java.lang.String".
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    jstring name = env->NewStringUTF(dotted.c_str());
    if (!name) {
        clearPendingException(env);
        return nullptr;
    }
    auto found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
    env->DeleteLocalRef(name);
    if (clearPendingException(env) && found) {
        env->DeleteLocalRef(found);
        found = nullptr;
    }
    return found;
}

} // namespace

void Jni::setJavaVM(JavaVM* vm) {
    // Releases the loader of an earlier VM while that VM is still stored, as deleting the
    // reference needs its env.
    reset();
    if (!vm)
        return;
    {
        // The inner scope gives up the lock before getEnv takes the same mutex.
        std::lock_guard lock(state().mutex);
        state().vm = vm;
    }
    // A Java host shows no boxes of ours: its log is where they can be seen.
    setMessageBoxesToPlatformLog(true);
    JNIEnv* env = getEnv();
    if (!env)
        return;
    jmethodID loadClass = nullptr;
    jobject loader = findAppLoader(env, loadClass);
    if (!loader)
        log("jni: no class loader found; classes are looked up with FindClass only");
    std::lock_guard lock(state().mutex);
    state().loader = loader;
    state().loadClass = loadClass;
}

JavaVM* Jni::getJavaVM() {
    std::lock_guard lock(state().mutex);
    return state().vm;
}

JNIEnv* Jni::getEnv() {
    JavaVM* vm = getJavaVM();
    if (!vm)
        return nullptr;
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (got == JNI_OK)
        return env;
    // Only a detached thread is worth attaching; other results, such as an unsupported JNI
    // version, count as failure.
    if (got != JNI_EDETACHED || attach(vm->functions->AttachCurrentThread, vm, &env) != JNI_OK) {
        log("jni: cannot attach this thread to the Java VM");
        return nullptr;
    }
    // Set only after this code attached the thread, which arms the detach at thread exit.
    t_attached.vm = vm;
    return env;
}

void Jni::reset() {
    jobject loader = nullptr;
    {
        std::lock_guard lock(state().mutex);
        // The loader leaves the shared state first, so later lookups no longer pick it up, and is
        // then deleted outside the lock because getEnv needs the mutex.
        loader = state().loader;
        state().loader = nullptr;
        state().loadClass = nullptr;
    }
    if (loader) {
        if (JNIEnv* env = getEnv())
            env->DeleteGlobalRef(loader);
    }
    setMessageBoxesToPlatformLog(false);
    std::lock_guard lock(state().mutex);
    // Cleared last: getEnv above would return nullptr without the VM, and the global reference
    // would leak.
    state().vm = nullptr;
}

std::optional<HostMethod> Jni::findStaticMethod(const std::string& classPath, const std::string& name,
                                                const std::string& signature) {
    HostMethod method;
    method.m_classPath = classPath;
    method.m_name = name;
    method.m_signature = signature;
    // Once a VM is set the registry is not asked, even if the Java lookup fails.
    if (getJavaVM()) {
        JNIEnv* env = getEnv();
        jclass cls = env ? findClass(env, classPath) : nullptr;
        jmethodID id = cls ? env->GetStaticMethodID(cls, name.c_str(), signature.c_str()) : nullptr;
        // One test covers a missing env, class or method, since each leaves the ID null. The class
        // reference is deleted by hand here because the method object does not own it yet.
        if (!id) {
            if (env)
                clearPendingException(env);
            if (cls)
                env->DeleteLocalRef(cls);
            emitHostEffect(classPath, name, signature, nullptr, true);
            return std::nullopt;
        }
        method.m_env = env;
        // From here the method object owns the local reference and deletes it in its destructor.
        method.m_class = cls;
        method.m_method = id;
        return method;
    }
    const HostRegistry::Handler* handler = HostRegistry::instance().find(classPath, name, signature);
    if (!handler) {
        emitHostEffect(classPath, name, signature, nullptr, true);
        return std::nullopt;
    }
    // A copy, so the method keeps working if the registry entry is replaced or removed later.
    method.m_local = *handler;
    return method;
}

} // namespace engine
