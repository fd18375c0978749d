/*
 * Calls a Java probe class through the JNI bridge and checks values, overloads, object lifetimes,
 * errors and messages coming back. The fixture boots the engine with a bridge on the process's one
 * Java machine and only then looks up the probe, since the lookup goes through that bridge. Most
 * tests send a value or provoke a failure and compare what returns to C++.
 */
#include "engine/java/JniBridge.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "java/TheMachine.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <thread>

namespace qv {
namespace {

class Inbox : public Component {
public:
    bool OnMessage(std::string_view method, std::string_view argument) override {
        // Appending instead of assigning makes a message that arrives twice visible.
        received += fmt::format("{}({})", method, argument);
        return true;
    }

    std::string received;
};

class JniBridgeTest : public EngineTest {
protected:
    JniBridgeTest() {
        EngineOptions options = DefaultOptions();
        options.javaBridge = MakeJniBridge(TheMachine());
        Boot(options);
        m_pProbe = Java::FindClass("com.quorvane.test.Probe");
    }

    template <class T>
    T Echo(const T& value) {
        return m_pProbe->CallStatic<T>("echo", value);
    }

    std::shared_ptr<JavaClass> m_pProbe;
};

TEST_F(JniBridgeTest, EveryTypeCrossesBothWaysAndPicksItsOverload) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // Its 8 bytes are 3 for the first character, 1 for the zero and 4 for the emoji, and Java must
    // count 3 code points.
    const std::string text("金\0😀", 8);
    const std::vector<int64_t> numbers{50, INT64_MIN};
    EXPECT_TRUE(Echo(true));
    EXPECT_EQ(Echo(-7), -7);
    EXPECT_EQ(Echo(INT64_MAX), INT64_MAX);
    EXPECT_EQ(Echo(numbers), numbers);
    EXPECT_EQ(Echo(text), text);
    EXPECT_EQ(m_pProbe->CallStatic<int>("codePoints", text), 3);
    EXPECT_EQ(m_pProbe->CallStatic<std::string>("echo", m_pProbe->New("tool")), "an object");
    // The same method gives an empty string or a null reference, depending on the type asked for.
    EXPECT_EQ(m_pProbe->CallStatic<std::string>("nothing"), "");
    EXPECT_EQ(m_pProbe->CallStatic<JavaRef>("nothing"), nullptr);
    EXPECT_EQ(m_pProbe->GetStatic<int64_t>("BIG"), int64_t{1} << 40);
}

TEST_F(JniBridgeTest, ObjectsTakeTheActivityAndSurviveCollections) {
    const JavaRef tool = m_pProbe->New("tool");
    // An empty reference reaches Java as null, and an empty vector as an empty array, not as null.
    EXPECT_EQ(tool->Call<std::string>("shake", JavaRef(), std::vector<int64_t>(), 0), "tool null [] 0");

    m_pProbe->CallStatic("showActivity");
    const JavaRef activity = Java::CurrentActivity();
    // The collector may move or free what is not properly referenced, so both objects are used
    // again after it has run.
    Java::FindClass("java.lang.System")->CallStatic("gc");
    EXPECT_EQ(tool->Call<std::string>("shake", activity, std::vector<int64_t>{50, 60}, -1),
              "tool activity [50, 60] -1");
}

TEST_F(JniBridgeTest, FailuresBecomeErrorsAndLeaveTheBridgeUsable) {
    // Each call is paired with a part of the message it must log. They cover an exception thrown
    // in Java, names and arguments that match no method, results and fields of the wrong type, and
    // a class that fails to load.
    const std::pair<Action, std::string_view> cases[] = {
        {[&] { m_pProbe->CallStatic("fail"); }, "java.lang.IllegalStateException: 没有微信"},
        {[&] { m_pProbe->CallStatic("missing"); }, "has no missing"},
        {[&] { m_pProbe->CallStatic("codePoints", 1); }, "has no codePoints"},
        {[&] { m_pProbe->CallStatic("codePoints", m_pProbe->New("tool")); }, "has no codePoints"},
        {[&] { m_pProbe->CallStatic("toString"); }, "has no toString"},
        {[&] { m_pProbe->New(); }, "takes these arguments"},
        {[&] { m_pProbe->CallStatic<bool>("nothing"); }, "not of the type"},
        {[&] { m_pProbe->CallStatic("half"); }, "does not carry the type float"},
        {[&] { m_pProbe->GetStatic<int>("missing"); }, "NoSuchFieldException"},
        {[&] { m_pProbe->GetStatic<std::string>("name"); }, "not static"},
        {[&] { Java::FindClass("com.quorvane.test.Probe$Broken"); }, "Error"},
    };
    for (const auto& [call, message] : cases) {
        EXPECT_FALSE(Guarded(call)) << message;
        EXPECT_TRUE(m_pLog.TakeProblem(message)) << message;
    }
    // A class that does not exist gives null, unlike the broken one above, which is an error.
    EXPECT_EQ(Java::FindClass("com.quorvane.test.Missing"), nullptr);
    // Calls from a second thread throw. The thread is joined before the bridge is used again, and
    // the last call shows that no failure has left it unusable.
    std::jthread([&] { EXPECT_THROW(Echo(1), JavaError); }).join();
    EXPECT_EQ(Echo(1), 1);
}

TEST_F(JniBridgeTest, AMessageFromAJavaThreadArrivesOnceInTheNextFrame) {
    const Handle<Inbox> inbox = Spawn("node _Platform")->Add<Inbox>();
    m_pProbe->CallStatic<JavaRef>("user")->Call("login");
    // Nothing is delivered during the call itself; the two steps give a second copy the chance to
    // show up.
    EXPECT_EQ(inbox->received, "");
    Step(2);
    EXPECT_EQ(inbox->received, "OnLogin(矿工😀)");
}

} // namespace
} // namespace qv
