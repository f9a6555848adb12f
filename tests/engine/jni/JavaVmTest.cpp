/*
 * Runs Jni against a real Java VM started inside the test process. Two small Java classes are
 * compiled with the JDK's javac, libjvm is loaded at run time, and Boot installs the class loader
 * that can see the host class; if a step fails, the tests are skipped with the reason. The host
 * class leaves its traces in system properties, which the fixture reads back with plain JNI calls.
 * VM and properties outlast a single test, so call counters are compared with values taken
 * beforehand.
 */
#include "engine/base/MessageBox.h"
#include "engine/jni/Jni.h"
#include "tests/support/engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using engine::EffectKind;
using engine::Jni;

namespace {

namespace fs = std::filesystem;

constexpr const char* kHost = "com/example/host/Host";

// The host class lives outside the class path, reachable only through the class loader that Boot
// makes the main thread's context loader: a plain FindClass cannot see it.
constexpr const char* kHostSource = R"(package com.example.host;
public class Host {
    public static void ping() { count("ping"); }
    public static Host instance() { count("instance"); return new Host(); }
    public static void take(String s) { System.setProperty("host.argument", s); count("take"); }
    public static int number() { count("number"); return 7; }
    public static void fail() { throw new IllegalStateException("refused"); }
    private static void count(String what) {
        String key = "host." + what;
        System.setProperty(key, Integer.toString(Integer.getInteger(key, 0) + 1));
    }
}
)";

// Boot is on the class path, so FindClass can load it. The directory must exist when install runs:
// toURI adds a trailing slash only for an existing directory, and URLClassLoader takes a URL
// without one for a jar file.
constexpr const char* kBootSource = R"(public class Boot {
    public static void install(String dir) throws Exception {
        java.net.URL[] urls = { new java.io.File(dir).toURI().toURL() };
        Thread.currentThread().setContextClassLoader(
            new java.net.URLClassLoader(urls, ClassLoader.getSystemClassLoader()));
    }
}
)";

// Kept at namespace scope because the leak-check hook reads it. The hook needs its plain C name,
// so it stands between two unnamed namespaces.
bool g_vmCreated = false;

} // namespace

// LeakSanitizer's stop-the-world scan faults on the JVM's guarded thread stacks, so a process that
// created a JVM skips the leak check (ctest runs each test in a process of its own).
extern "C" int __lsan_is_turned_off() {
    return g_vmCreated ? 1 : 0;
}

namespace {

// JAVA_HOME is preferred, then the first match in PATH; an empty path means that no javac was
// found.
fs::path findJavac() {
    if (const char* home = std::getenv("JAVA_HOME"); home && fs::exists(fs::path(home) / "bin/javac"))
        return fs::path(home) / "bin/javac";
    // An unset PATH becomes an empty string, since a string must not be built from a null pointer.
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');) {
        // Symbolic links are resolved because sharedVm walks up from javac to the JDK root:
        // /jdk/bin/javac leads to /jdk/lib/server, but a link in /usr/bin would lead to
        // /usr/lib/server.
        if (!dir.empty() && fs::exists(fs::path(dir) / "javac"))
            return fs::canonical(fs::path(dir) / "javac");
    }
    return {};
}

// Success means that javac ran and returned 0. With -d it files classes by package, so Host ends
// up as com/example/host/Host.class below the output directory.
bool compile(const fs::path& javac, const fs::path& source, const std::string& text, const fs::path& out) {
    fs::create_directories(source.parent_path());
    // The temporary stream is closed at the end of this statement, so the source is fully on disk
    // before javac reads it.
    std::ofstream(source) << text;
    const std::string command =
        "'" + javac.string() + "' -nowarn -d '" + out.string() + "' '" + source.string() + "'";
    return std::system(command.c_str()) == 0;
}

// One VM for the whole process (a process can create only one); nullptr with the reason when
// there is no JDK here.
JavaVM* sharedVm(std::string& whyNot) {
    static JavaVM* vm = nullptr;
    static std::string reason;
    // The attempt is made once and its outcome kept, so after a failure each later call returns
    // nullptr with the same reason instead of trying again.
    static bool tried = false;
    if (!tried) {
        tried = true;
        // The steps sit in a lambda so that a failed one can return early and still reach the
        // check of the reason below.
        [&] {
            const fs::path javac = findJavac();
            if (javac.empty()) {
                reason = "no javac";
                return;
            }
            const fs::path libjvm = javac.parent_path().parent_path() / "lib/server/libjvm.so";
            // Static because the exit handler uses it after this function has returned. The
            // process id keeps test processes that run side by side out of each other's files.
            static const fs::path dir =
                fs::temp_directory_path() / ("mirevale-jvm-" + std::to_string(::getpid()));
            // Registered after dir was built, so it runs before dir is destroyed: exit handlers
            // and static destructors run in reverse order.
            std::atexit([] { fs::remove_all(dir); });
            // The outputs go to separate directories, and only "boot" is put on the class path;
            // that is what hides Host from FindClass.
            if (!compile(javac, dir / "src/com/example/host/Host.java", kHostSource, dir / "app") ||
                !compile(javac, dir / "src/Boot.java", kBootSource, dir / "boot")) {
                reason = "javac failed";
                return;
            }
            void* library = dlopen(libjvm.c_str(), RTLD_NOW | RTLD_GLOBAL);
            // decltype only uses the declared type of JNI_CreateJavaVM, so the test binary needs
            // no libjvm when it is linked.
            auto create =
                library ? reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"))
                        : nullptr;
            if (!create) {
                reason = "no " + libjvm.string();
                return;
            }
            // The options point into this string, so it must live until the VM is created. -Xrs
            // keeps the VM from handling signals such as SIGINT and SIGTERM itself.
            std::string classPath = "-Djava.class.path=" + (dir / "boot").string();
            // No attach listener: its socket handling races with the VM's exit, in ThreadSanitizer's eyes.
            JavaVMOption options[] = {{classPath.data(), nullptr},
                                      {const_cast<char*>("-Xrs"), nullptr},
                                      {const_cast<char*>("-XX:+DisableAttachMechanism"), nullptr}};
            // The 3 must match the length of the options array. JNI_FALSE makes creation fail on
            // an unknown option instead of ignoring it.
            JavaVMInitArgs args{JNI_VERSION_1_8, 3, options, JNI_FALSE};
            JNIEnv* env = nullptr;
            // Set before the call, so the leak check is skipped even when creation fails partway.
            g_vmCreated = true;
            if (create(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
                vm = nullptr;
                reason = "JNI_CreateJavaVM failed";
                return;
            }
            jclass boot = env->FindClass("Boot");
            jmethodID install = env->GetStaticMethodID(boot, "install", "(Ljava/lang/String;)V");
            jstring appDir = env->NewStringUTF((dir / "app").c_str());
            // The context loader belongs to a thread, so this has to run on the main thread, the
            // one the tests use.
            env->CallStaticVoidMethod(boot, install, appDir);
            if (env->ExceptionCheck()) {
                // Describing the exception also clears it, which leaves the environment fit for
                // the calls below.
                env->ExceptionDescribe();
                reason = "Boot.install failed";
            }
            // This native thread does not return to Java, which would free local references, so
            // they are deleted by hand.
            env->DeleteLocalRef(appDir);
            env->DeleteLocalRef(boot);
        }();
        // Covers a VM that started but whose Boot.install failed: it keeps running, but the tests
        // are skipped.
        if (!reason.empty())
            vm = nullptr;
    }
    whyNot = reason;
    return vm;
}

class JavaVmTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string whyNot;
        JavaVM* vm = sharedVm(whyNot);
        // The skip returns from SetUp with m_env still null, which tells TearDown to leave Jni
        // alone.
        if (!vm)
            GTEST_SKIP() << "no Java VM: " << whyNot;
        Jni::setJavaVM(vm);
        m_env = Jni::getEnv();
        ASSERT_NE(m_env, nullptr);
    }
    void TearDown() override {
        if (m_env) {
            EXPECT_FALSE(m_env->ExceptionCheck()) << "no Java exception may be left pending";
            // Jni lets go of the VM, while sharedVm keeps its pointer for the next test in this
            // process.
            Jni::reset();
        }
        EngineFixture::TearDown();
    }

    // Reads a Java system property without going through Jni, so the class under test does not
    // vouch for itself. A property that was never set gives an empty string.
    std::string property(const std::string& key) {
        jclass system = m_env->FindClass("java/lang/System");
        jmethodID get =
            m_env->GetStaticMethodID(system, "getProperty", "(Ljava/lang/String;)Ljava/lang/String;");
        jstring name = m_env->NewStringUTF(key.c_str());
        auto value = static_cast<jstring>(m_env->CallStaticObjectMethod(system, get, name));
        std::string result;
        if (value) {
            const char* chars = m_env->GetStringUTFChars(value, nullptr);
            // The characters are copied before they are released, as the pointer is dead
            // afterwards.
            result = chars;
            m_env->ReleaseStringUTFChars(value, chars);
            m_env->DeleteLocalRef(value);
        }
        m_env->DeleteLocalRef(name);
        m_env->DeleteLocalRef(system);
        return result;
    }
    // A counter that was never raised has no property, and atoi turns the empty string into 0.
    int count(const std::string& what) { return std::atoi(property("host." + what).c_str()); }

    JNIEnv* m_env = nullptr;
};

TEST_F(JavaVmTest, KeepsTheVmAndItsEnvironment) {
    EXPECT_NE(Jni::getJavaVM(), nullptr);
    EXPECT_EQ(Jni::getEnv(), m_env);
}

TEST_F(JavaVmTest, CallsReachTheHostClassThroughTheAppClassLoader) {
    ASSERT_EQ(m_env->FindClass(kHost), nullptr) << "the host class must be out of FindClass's sight";
    // The failed FindClass left an exception pending, and most JNI functions must not be called
    // until it is cleared.
    m_env->ExceptionClear();

    const int pings = count("ping"), instances = count("instance"), takes = count("take"),
              numbers = count("number");
    auto ping = Jni::findStaticMethod(kHost, "ping", "()V");
    auto instance = Jni::findStaticMethod(kHost, "instance", "()Lcom/example/host/Host;");
    auto take = Jni::findStaticMethod(kHost, "take", "(Ljava/lang/String;)V");
    auto number = Jni::findStaticMethod(kHost, "number", "()I");
    ASSERT_TRUE(ping && instance && take && number);
    ping->call();
    instance->call();
    take->call("Image_Save.png");
    number->call();
    EXPECT_EQ(count("ping"), pings + 1);
    EXPECT_EQ(count("instance"), instances + 1);
    EXPECT_EQ(count("take"), takes + 1);
    EXPECT_EQ(count("number"), numbers + 1);
    EXPECT_EQ(property("host.argument"), "Image_Save.png");

    // Two- and three-byte characters have the same bytes in JNI's modified UTF-8, so they come
    // back unchanged.
    take->call("Mirevale_Hidden_level7 \xc3\xa9\xe2\x82\xac"); // UTF-8 below U+FFFF passes as it is
    EXPECT_EQ(property("host.argument"), "Mirevale_Hidden_level7 \xc3\xa9\xe2\x82\xac");

    EXPECT_THAT(
        allLines(),
        ::testing::ElementsAre("host com/example/host/Host ping ()V",
                               "host com/example/host/Host instance ()Lcom/example/host/Host;",
                               "host com/example/host/Host take (Ljava/lang/String;)V Image_Save.png",
                               "host com/example/host/Host number ()I",
                               "host com/example/host/Host take (Ljava/lang/String;)V Mirevale_Hidden_level7 "
                               "\xc3\xa9\xe2\x82\xac"));
}

TEST_F(JavaVmTest, MissingClassOrMethodEmitsMissingAndLeavesNoException) {
    // An unknown name, then a known name with a signature it does not have. JNI raises
    // NoSuchMethodError for both, which the lookup has to clear.
    const std::pair<std::string, std::string> misses[] = {{"nothing", "()V"}, {"ping", "(I)V"}};
    for (const auto& [name, signature] : misses) {
        clearEffects();
        EXPECT_FALSE(Jni::findStaticMethod(kHost, name, signature).has_value());
        EXPECT_FALSE(m_env->ExceptionCheck());
        EXPECT_THAT(allLines(), ::testing::ElementsAre("host com/example/host/Host " + name + " " +
                                                       signature + " missing"));
    }
    clearEffects();
    EXPECT_FALSE(Jni::findStaticMethod("com/example/host/Nope", "ping", "()V").has_value());
    EXPECT_FALSE(m_env->ExceptionCheck());
    EXPECT_THAT(allLines(), ::testing::ElementsAre("host com/example/host/Nope ping ()V missing"));
}

TEST_F(JavaVmTest, ThreadOfItsOwnIsAttachedAndFindsTheHostClass) {
    const int pings = count("ping");
    bool found = false;
    JNIEnv* threadEnv = nullptr;
    // A native thread starts with no JNI environment, and Boot set the context loader for the main
    // thread only, so both must come from Jni. The join makes the captured variables readable
    // afterwards.
    std::thread([&] {
        threadEnv = Jni::getEnv();
        if (auto ping = Jni::findStaticMethod(kHost, "ping", "()V")) {
            found = true;
            ping->call();
        }
    }).join();
    EXPECT_NE(threadEnv, nullptr);
    // An environment belongs to one thread, so the two must differ. The pointer is only compared,
    // as its thread has ended.
    EXPECT_NE(threadEnv, m_env);
    EXPECT_TRUE(found);
    EXPECT_EQ(count("ping"), pings + 1);
}

TEST_F(JavaVmTest, ThrowingHostMethodIsLoggedAndCleared) {
    auto fail = Jni::findStaticMethod(kHost, "fail", "()V");
    ASSERT_TRUE(fail.has_value());
    // The Java exception does not surface as a C++ one: the call returns normally and leaves a log
    // line.
    fail->call();
    EXPECT_FALSE(m_env->ExceptionCheck());
    EXPECT_TRUE(hasLine("log host com/example/host/Host fail ()V threw an exception"));
}

TEST_F(JavaVmTest, ArgumentThatTheSignatureDoesNotTakeIsRefused) {
    const int pings = count("ping");
    auto ping = Jni::findStaticMethod(kHost, "ping", "()V");
    ASSERT_TRUE(ping.has_value());
    ping->call("surplus");
    // The surplus argument stops the call before it reaches Java, though the host line is still
    // emitted and a single log line is added.
    EXPECT_EQ(count("ping"), pings);
    EXPECT_TRUE(hasLine("host com/example/host/Host ping ()V surplus"));
    EXPECT_EQ(lines(EffectKind::Log).size(), 1u);
}

TEST_F(JavaVmTest, MessageBoxesAlsoGoToThePlatformLogWhileAVmIsHeld) {
    engine::showMessageBox("AdColony ad Available", "AdColony ad Available");
    engine::showMessageBox("text", "title");
    // From here on a box gives only its own line, with no platform log line beside it. TearDown
    // resets Jni a second time.
    Jni::reset();
    engine::showMessageBox("after", "reset");
    EXPECT_THAT(allLines(),
                ::testing::ElementsAre("box AdColony ad Available | AdColony ad Available",
                                       "plog info MessageBox AdColony ad Available | AdColony ad Available",
                                       "box title | text", "plog info MessageBox title | text",
                                       "box reset | after"));
}

} // namespace
