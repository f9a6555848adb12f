/*
 * Maps class path, method name and signature to a handler that takes the place of the Java method
 * when no VM is set.
 */
#include "engine/jni/Jni.h"

namespace engine {

namespace {
std::string keyOf(const std::string& classPath, const std::string& name, const std::string& signature) {
    // The newline keeps the parts apart: without it "ab" with "c" and "a" with "bc" would give the
    // same key.
    return classPath + '\n' + name + '\n' + signature;
}
} // namespace

HostRegistry& HostRegistry::instance() {
    // Never destroyed: a host thread may still be inside a frame while the process exits.
    static HostRegistry* registry = new HostRegistry;
    return *registry;
}

void HostRegistry::add(const std::string& classPath, const std::string& name, const std::string& signature,
                       Handler handler) {
    // Adding under a known key replaces its handler.
    m_methods[keyOf(classPath, name, signature)] = std::move(handler);
}

void HostRegistry::remove(const std::string& classPath, const std::string& name,
                          const std::string& signature) {
    m_methods.erase(keyOf(classPath, name, signature));
}

const HostRegistry::Handler* HostRegistry::find(const std::string& classPath, const std::string& name,
                                                const std::string& signature) const {
    const auto found = m_methods.find(keyOf(classPath, name, signature));
    // The pointer leads into the map, so copy the handler before changing the registry, as
    // findStaticMethod does.
    return found == m_methods.end() ? nullptr : &found->second;
}

void HostRegistry::clear() {
    m_methods.clear();
}

} // namespace engine
