#pragma once
#include <string>

#include <jni.h>

namespace engine {

// Clears a pending Java exception; true when there was one.
bool clearPendingException(JNIEnv* env);
// Emits `host CLASSPATH METHOD SIGNATURE [ARG] [missing]`.
void emitHostEffect(const std::string& classPath, const std::string& name, const std::string& signature,
                    const std::string* argument, bool missing);

} // namespace engine
