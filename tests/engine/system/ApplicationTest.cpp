#include "engine/system/Application.h"

#include "engine/base/Files.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/FolderLock.h"
#include "support/EngineTest.h"
#include "support/ScopedVariable.h"

#include <thread>

namespace qv {
namespace {

class ApplicationTest : public EngineTest {
protected:
    // An empty result means that the boot succeeded, so comparing with "" asserts success.
    std::string BootFailure(const std::filesystem::path& dataFolder) {
        EngineOptions options = DefaultOptions();
        options.dataFolder = dataFolder;
        try {
            Boot(options);
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }
};

TEST_F(ApplicationTest, TheIdentifierBelongsToTheDataFolderAndOutlastsThePreferences) {
    const std::string identifier = Application::DeviceIdentifier();
    EXPECT_EQ(identifier.size(), 32u);
    Prefs::DeleteAll();
    Boot();
    EXPECT_EQ(Application::DeviceIdentifier(), identifier);

    // A damaged identifier is replaced by a new one, not kept and not a reason to fail.
    WriteFile(Application::DataFolder() / "device-id", "damaged");
    Boot();
    EXPECT_EQ(Application::DeviceIdentifier().size(), 32u);
    EXPECT_NE(Application::DeviceIdentifier(), identifier);
}

TEST_F(ApplicationTest, AHeldOrUnwritableDataFolderGivesOneClearLine) {
    const std::filesystem::path held = m_pFolder.Path() / "held";
    {
        const FolderLock otherCopy(held);
        EXPECT_EQ(BootFailure(held), "another running copy is using the data folder " + held.string());
    }
    // The lock went with the block above, so the same folder now boots. This boot also leaves the
    // `device-id` file that the next case uses as a parent folder.
    EXPECT_EQ(BootFailure(held), "");

    const std::filesystem::path underAFile = held / "device-id" / "data";
    EXPECT_EQ(BootFailure(underAFile), "cannot write to the data folder " + underAFile.string() + ": Not a directory");
}

TEST_F(ApplicationTest, OpensOnlyWebAndMailLinks) {
    // The last link has an allowed scheme and is refused for its line break alone.
    for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://a.example/\n"}) {
        Application::OpenUrl(url);
        EXPECT_TRUE(m_pLog.TakeProblem("refused")) << url;
    }
    Application::OpenUrl("HTTPS://a.example/");
    Application::OpenUrl("mailto:help@a.example");
    EXPECT_EQ(m_pOpenedUrls, (std::vector<std::string>{"HTTPS://a.example/", "mailto:help@a.example"}));
}

TEST_F(ApplicationTest, TheDesktopsOpenerGetsTheLinkAsOneArgument) {
    const std::filesystem::path opener = m_pFolder.Path() / "xdg-open";
    // `printf` repeats its format for each argument, so a split link would show several pairs of
    // brackets. The rename at the end keeps the loop below from reading a half-written file, and
    // `/bin/mv` is spelled out because PATH will hold only the test's folder.
    WriteFile(opener, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.new\" && /bin/mv \"$0.new\" \"$0.out\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Boot(EngineOptions());

    const std::string url = "https://a.example/?q=$(id); echo 'a b' \"c\" &";
    const ScopedVariable searchPath("PATH", m_pFolder.Path());
    Application::OpenUrl(url);

    const std::filesystem::path output = opener.string() + ".out";
    // The opener runs as a process of its own, so its output is awaited, for 30 seconds at most.
    for (int tries = 0; tries < 3000 && !exists(output); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadFile(output), "[" + url + "]");
}

} // namespace
} // namespace qv
