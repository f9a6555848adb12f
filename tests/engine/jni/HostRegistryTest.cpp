/*
 * Looks up and calls host methods while no Java VM is held. A test registers a recording handler
 * under class path, name and signature, finds it through Jni and calls it. Two traces are then
 * compared: the arguments the handler received and the effect lines that calls and failed lookups
 * emit.
 */
#include "engine/jni/Jni.h"
#include "tests/support/engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

using engine::HostRegistry;
using engine::Jni;
using ::testing::ElementsAre;

namespace {

constexpr const char* kActivity = "com/corbelt/mirevale/mirevale";
// JNI descriptors: this one takes nothing and returns an object of the activity class, while
// kStringSignature takes one Java string and returns nothing.
constexpr const char* kObjectSignature = "()Lcom/corbelt/mirevale/mirevale;";
constexpr const char* kBridge = "com/corbelt/mirevale/JniBridge";
constexpr const char* kStringSignature = "(Ljava/lang/String;)V";

// Without a Java VM, host methods come from the in-process registry.
class HostRegistryTest : public enginetest::EngineFixture {
protected:
    // The handler captures the fixture, so it must not be called after the test has ended.
    void addRecording(const char* classPath, const char* name, const char* signature) {
        HostRegistry::instance().add(
            classPath, name, signature,
            [this](const std::optional<std::string>& arg) { m_calls.push_back(arg); });
    }
    // One entry for each handled call, in call order; an empty optional stands for a call without
    // an argument.
    std::vector<std::optional<std::string>> m_calls;
};

// The other tests here rest on this state, since a held VM would take lookups away from the
// registry.
TEST_F(HostRegistryTest, NoVmMeansNoEnvironment) {
    EXPECT_EQ(Jni::getJavaVM(), nullptr);
    EXPECT_EQ(Jni::getEnv(), nullptr);
}

TEST_F(HostRegistryTest, FoundMethodCallsItsHandlerAndEmitsTheCall) {
    addRecording(kActivity, "showMore", kObjectSignature);
    addRecording(kBridge, "SaveImageAndroidJNI", kStringSignature);

    auto showMore = Jni::findStaticMethod(kActivity, "showMore", kObjectSignature);
    ASSERT_TRUE(showMore.has_value());
    EXPECT_EQ(showMore->classPath(), kActivity);
    EXPECT_EQ(showMore->name(), "showMore");
    EXPECT_EQ(showMore->signature(), kObjectSignature);
    showMore->call();

    auto share = Jni::findStaticMethod(kBridge, "SaveImageAndroidJNI", kStringSignature);
    ASSERT_TRUE(share.has_value());
    share->call("Image_Save.png");

    // The first call passed no argument and arrives as nullopt, not as an empty string.
    EXPECT_THAT(m_calls, ElementsAre(std::nullopt, std::optional<std::string>("Image_Save.png")));
    EXPECT_THAT(allLines(),
                ElementsAre("host com/corbelt/mirevale/mirevale showMore ()Lcom/corbelt/mirevale/mirevale;",
                            "host com/corbelt/mirevale/JniBridge SaveImageAndroidJNI "
                            "(Ljava/lang/String;)V Image_Save.png"));
}

TEST_F(HostRegistryTest, LookupMatchesClassNameAndSignatureOrEmitsMissing) {
    addRecording(kActivity, "showMore", kObjectSignature);
    struct Case {
        const char* classPath;
        const char* name;
        const char* signature;
    };
    // Each miss differs from the registered method in exactly one part, so a lookup that ignored
    // that part would wrongly succeed.
    const Case misses[] = {{kActivity, "showMore", "()V"},
                           {kActivity, "hideMore", kObjectSignature},
                           {"com/corbelt/mirevale/Other", "showMore", kObjectSignature}};
    for (const Case& c : misses) {
        // Without this the lines of earlier misses would still be in the list and the exact match
        // would fail.
        clearEffects();
        EXPECT_FALSE(Jni::findStaticMethod(c.classPath, c.name, c.signature).has_value());
        EXPECT_THAT(allLines(), ElementsAre(std::string("host ") + c.classPath + " " + c.name + " " +
                                            c.signature + " missing"));
    }
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(HostRegistryTest, MethodFoundStaysCallableWhenItsEntryGoes) {
    addRecording(kActivity, "getInstance", kObjectSignature);
    auto method = Jni::findStaticMethod(kActivity, "getInstance", kObjectSignature);
    ASSERT_TRUE(method.has_value());
    // The method found earlier must carry what it needs itself: it still works after its entry is
    // removed and after being moved, and more than once. Only new lookups notice the removal.
    HostRegistry::instance().remove(kActivity, "getInstance", kObjectSignature);
    auto moved = std::move(*method);
    moved.call();
    moved.call();
    EXPECT_EQ(m_calls.size(), 2u);
    EXPECT_FALSE(Jni::findStaticMethod(kActivity, "getInstance", kObjectSignature).has_value());
}

} // namespace
