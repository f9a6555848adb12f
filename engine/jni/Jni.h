#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <jni.h>

namespace engine {

// A static host method found by class path, name and signature; ready to call.
// Calls go to the Java VM handed over at load, or, when there is none, to the in-process host
// registry. Each call is an outside effect (`host CLASSPATH METHOD SIGNATURE [ARG]`).
// Releases its local references (class, strings, results) when destroyed.
class HostMethod {
public:
    ~HostMethod();
    HostMethod(HostMethod&&) noexcept;
    HostMethod& operator=(HostMethod&&) = delete;
    HostMethod(const HostMethod&) = delete;

    // Calls a method returning void or an object (the object is dropped).
    void call();
    // Calls it with one string argument, made as a Java string from modified UTF-8 (NewStringUTF):
    // plain UTF-8 up to U+FFFF passes as it is; NUL and supplementary characters must already be
    // in modified UTF-8 form (C0 80, surrogate pairs), as a std::string's NUL would end the text.
    void call(const std::string& argument);

    const std::string& classPath() const { return m_classPath; }
    const std::string& name() const { return m_name; }
    const std::string& signature() const { return m_signature; }

private:
    friend class Jni;
    HostMethod() = default;
    // The JNI call, picked by the signature's return type; a pending Java exception is logged and cleared.
    void invoke(jstring argument);
    std::string m_classPath, m_name, m_signature;
    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
    std::function<void(const std::optional<std::string>&)> m_local; // registry method
};

// The JNI layer.
class Jni {
public:
    // Keeps the VM handed over at library load (JNI_OnLoad), and the app's class loader so that
    // classes are found from any Java thread later.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's JNI environment (attached when needed, detached when that thread ends),
    // or nullptr without a VM.
    static JNIEnv* getEnv();
    // Looks up a static method. Without it (no class, no method) returns nothing and emits
    // `host CLASSPATH METHOD SIGNATURE missing`.
    static std::optional<HostMethod> findStaticMethod(const std::string& classPath, const std::string& name,
                                                      const std::string& signature);
    // Forgets the VM (tests).
    static void reset();
};

// Host methods in process, by class path, name and signature, for when there is no Java VM
// (the desktop program and tests). The handler gets the string argument when there is one.
class HostRegistry {
public:
    using Handler = std::function<void(const std::optional<std::string>& argument)>;
    static HostRegistry& instance();
    void add(const std::string& classPath, const std::string& name, const std::string& signature,
             Handler handler);
    void remove(const std::string& classPath, const std::string& name, const std::string& signature);
    // The handler, or nullptr.
    const Handler* find(const std::string& classPath, const std::string& name,
                        const std::string& signature) const;
    void clear();

private:
    std::map<std::string, Handler> m_methods;
};

} // namespace engine
