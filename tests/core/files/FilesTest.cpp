/*
 * Tests the file helpers on a temporary folder: deleting and copying folders, the lookup of
 * bundles and working folders, and the INI parser. The parser is tested both on whole files
 * through Edited, which writes a text, applies an edit and reads the file back, and on text held
 * in memory. The last test joins the two sides, as an INI asset saves its changes in the data
 * folder.
 */
#include "engine/base/Files.h"
#include "core/files/FileUility.h"
#include "core/files/INIParser.h"
#include "core/files/Utility.h"
#include "engine/resources/Resources.h"
#include "engine/system/Application.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

using FileHelpers = EngineTest;

TEST_F(FileHelpers, EmptyingAFolderDoesNotFollowLinks) {
    const fs::path root = m_pFolder.Path();
    WriteFile(root / "precious/file", "x");
    WriteFile(root / "doomed/a/b/file", "x");
    // One link at the top and one deeper down, as both levels of the deletion could walk into the
    // other folder.
    fs::create_directory_symlink(root / "precious", root / "doomed/link");
    fs::create_directory_symlink(root / "precious", root / "doomed/a/link");

    FileUility::DeleteFolder(root / "doomed");
    EXPECT_TRUE(fs::is_empty(root / "doomed"));
    EXPECT_TRUE(fs::exists(root / "precious/file"));
}

TEST_F(FileHelpers, CopiesSkipExcludedNamesOrGatherByName) {
    const fs::path root = m_pFolder.Path();
    for (const char* name : {"from/a.png", "from/deep/b.png.meta", "from/deep/skip/c.png.bak"})
        WriteFile(root / name, "x");

    // Leaves out whatever is named skip, along with all it contains, and keeps the folder
    // structure.
    FileUility::CopyDirectory(root / "from", root / "tree", std::vector<std::string>{"skip"});
    EXPECT_TRUE(fs::exists(root / "tree/deep/b.png.meta"));
    EXPECT_FALSE(fs::exists(root / "tree/deep/skip"));

    fs::create_directory(root / "flat");
    // Gathers the matches from all depths into one folder. The name need only contain .png, so
    // c.png.bak comes along, while b.png.meta does not turn up in the list.
    FileUility::CopyDirectory(".png", root / "from", root / "flat");
    std::vector<std::string> names = FileUility::GetFilesByType(root / "flat", "png").value();
    // The order of a folder listing is not fixed, so the names are sorted first.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.png", "c.png.bak"}));
}

TEST_F(FileHelpers, ADownloadedBundleWinsOverTheShippedOne) {
    // Nothing has been downloaded yet, so the path leads to the shipped bundle.
    EXPECT_TRUE(Utility::GetAssetBundleLPDiskPath("b", false).starts_with(Utility::streamingAsset()));
    WriteFile(Application::DataFolder() / "b", "x");
    EXPECT_TRUE(Utility::GetAssetBundleDiskPath("b").starts_with(Utility::persistentDataPath()));
    EXPECT_EQ(Utility::GetAssetBundleLPDiskPath("b", false), "file://" + Utility::GetAssetBundleDiskPath("b"));
}

TEST_F(FileHelpers, AWorkingFolderKeepsItsPlaceAndComesBackWhenDeleted) {
    for (std::string (*folder)() : {&Utility::downloadDir, &Utility::activityDir}) {
        const std::string first = folder();
        EXPECT_TRUE(first.starts_with(Application::DataFolder().string()));
        EXPECT_TRUE(fs::is_directory(first));
        // The next call must make the folder again at the same path, so callers may ask for it at
        // any time without checking.
        fs::remove_all(first);
        EXPECT_EQ(folder(), first);
        EXPECT_TRUE(fs::is_directory(first));
    }
}

/// The text that an INI file holds after `edit`.
std::string Edited(std::string_view text, const Delegate<void(INIParser&)>& edit) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "a.ini";
    WriteFile(file, text);
    INIParser ini;
    ini.Open(file);
    edit(ini);
    // The edits are in the file once Close returns, so it has to come before the read.
    ini.Close();
    return ReadFile(file).value();
}

TEST(INIParser, AFlushChangesOnlyWhatWasEdited) {
    const char* text = "loose=1\n[a]\nx = 1\n; note\n\n\n[b]\n; kept\ny=2\n[a]\nw=9\n";
    // The edited line is rewritten without its spaces, and everything else stays as it was, loose
    // keys and blank lines included.
    EXPECT_EQ(Edited(text, [](INIParser& ini) { ini.WriteValue("a", "x", 5); }),
              "loose=1\n[a]\nx=5\n; note\n\n\n[b]\n; kept\ny=2\n[a]\nw=9\n");
    // The second [a] is not looked at, so w is unknown but its lines survive. The new z goes below
    // the note and before the blank line. Deleting b takes its header and keys but leaves the
    // comment, and the new section is added at the end after a blank line.
    EXPECT_EQ(Edited(text,
                     [](INIParser& ini) {
                         EXPECT_FALSE(ini.IsKeyExists("a", "w"));
                         ini.WriteValue("a", "z", "3");
                         ini.WriteValue("c", "k", "v");
                         ini.WriteValue("a", "x", true);
                         ini.KeyDelete("a", "x");
                         ini.SectionDelete("b");
                     }),
              "loose=1\n[a]\n; note\nz=3\n\n; kept\n[a]\nw=9\n\n[c]\nk=v\n");
}

TEST(INIParser, TypedValuesRoundTripAndBadOnesGiveTheDefault) {
    INIParser ini;
    ini.OpenFromString("[a]\nword=true\nsum=(1,200.0)\nhalf=0.5");
    // The word true is not read as a boolean, so the default comes back.
    EXPECT_FALSE(ini.ReadValue("a", "word", false));
    // Brackets mean a negative number, the comma separates thousands, and a fraction of zero is
    // accepted. The 0.5 below has a real fraction and gives the default.
    EXPECT_EQ(ini.ReadValue("a", "sum", 0), -1200);
    EXPECT_EQ(ini.ReadValue("a", "half", 7), 7);
    EXPECT_EQ(ini.ReadValue("a", "word", INIParser::Bytes{1}), INIParser::Bytes{1});

    const DateTime moment(2024, 2, 29, 13, 5, 9);
    ini.WriteValue("a", "bytes", INIParser::Bytes{0, 15, 255});
    ini.WriteValue("a", "moment", moment);
    // Two hex digits per byte, with a leading zero: 0, 15 and 255 become 00, 0f and ff.
    EXPECT_EQ(ini.ReadValue("a", "bytes", ""), "000fff");
    EXPECT_EQ(ini.ReadValue("a", "bytes", INIParser::Bytes{}), (INIParser::Bytes{0, 15, 255}));
    EXPECT_EQ(ini.ReadValue("a", "moment", ""), "02/29/2024 13:05:09");
    EXPECT_TRUE(ini.ReadValue("a", "moment", DateTime()) == moment);
}

TEST_F(FileHelpers, AnIniAssetKeepsItsChangesInsideTheDataFolder) {
    const TextAsset asset{"[a]\nx=1"};
    INIParser ini;
    ini.Open(&asset, "options");
    ini.WriteValue("a", "x", 2);
    ini.Close();
    EXPECT_EQ(ReadFile(Application::DataFolder() / "options"), "[a]\nx=2\n");
    // The saved file now exists and wins over the asset, which still says 1.
    ini.Open(&asset, "options");
    EXPECT_EQ(ini.ReadValue("a", "x", 0), 2);
}

} // namespace
} // namespace qv
