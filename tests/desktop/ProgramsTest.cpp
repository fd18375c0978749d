/*
 * Runs the built programs as child processes and judges them by exit status, output and error
 * text. Start prepares a environment without a display and with its data in a temporary folder, so
 * no run touches the user's own files. The statuses are told apart: 2 for bad flags, 1 for a
 * failed start or command, 0 for success.
 */
#include "desktop/DesktopHost.h"
#include "engine/base/Files.h"
#include "engine/render/Picture.h"
#include "support/ChildProcess.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

/// The two programs as a user starts them, on a machine without a display.
class ProgramsTest : public testing::Test {
protected:
    // Goes through env, whose -u removes a variable for the child alone. The input is the text the
    // program reads as its commands.
    ChildProcess Start(std::string_view program, const std::vector<std::string>& flags, std::string_view input = {}) {
        std::vector<std::string> command{"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER"};
        command.push_back("XDG_DATA_HOME=" + m_pFolder.Path().string());
        command.push_back(BuiltProgram(program));
        command.insert(command.end(), flags.begin(), flags.end());
        return ChildProcess(command, input);
    }

    // Takes over the process, waits for status 1 and demands exactly one line break in the errors,
    // so that a reason followed by further messages fails too.
    static void ExpectOneLine(ChildProcess&& process, std::string_view reason) {
        EXPECT_EQ(process.Wait(), 1) << reason;
        const std::string errors = process.Errors();
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_NE(errors.find(reason), std::string::npos) << errors;
    }

    TempFolder m_pFolder;
};

using ProgramsDrawingTest = ProgramsTest;

TEST_F(ProgramsTest, BadFlagsGiveTheUsage) {
    const std::pair<const char*, const char*> cases[] = {
        {"quorvane", "--fullscreen"}, {"quorvane", "--seed=1"},   {"playtest", "--size=1080"},
        {"playtest", "--size=0x0"},   {"playtest", "--now=soon"}, {"playtest", "--log-level=8"},
    };
    for (const auto& [program, flag] : cases) {
        ChildProcess process = Start(program, {flag});
        EXPECT_EQ(process.Wait(), 2) << flag;
        EXPECT_NE(process.Errors().find("Usage:"), std::string::npos) << flag;
    }
}

TEST_F(ProgramsTest, WhatKeepsAProgramFromStartingIsToldInOneLine) {
    ExpectOneLine(Start("quorvane", {}), "no display");

    // A plain file stands where the data folder's parent should be, so the folder cannot be
    // created.
    WriteFile(m_pFolder.Path() / "file", "");
    ExpectOneLine(Start("playtest", {"--data-dir", m_pFolder.Path() / "file/data"}), "file/data");

    // Holds the folder from within the test process. It must stay alive until the child has ended,
    // since the child is to find the folder taken.
    const DesktopHost otherCopy({.dataFolder = m_pFolder.Path() / "held"});
    ExpectOneLine(Start("playtest", {"--data-dir", m_pFolder.Path() / "held"}), "another");
}

TEST_F(ProgramsTest, AFailedCommandShowsInTheExitStatus) {
    EXPECT_EQ(Start("playtest", {}, "run 0.1\n").Wait(), 0);
    // The failing command comes first and a good one follows, so the status must remember a
    // failure rather than reflect the last command.
    EXPECT_EQ(Start("playtest", {}, "tap Nothing\nrun 0.1\n").Wait(), 1);
}

TEST_F(ProgramsDrawingTest, AShotFillsEitherScreenWithTheBackdrop) {
    // The same width at two heights, so the backdrop must fill the taller picture down to its last
    // row as well.
    for (const int height : {1920, 2400}) {
        const std::string file = m_pFolder.Path() / "out.png";
        ChildProcess playtest = Start("playtest", {fmt::format("--size=1080x{}", height)}, "shot " + file);
        ASSERT_EQ(playtest.Wait(), 0) << playtest.Output() << playtest.Errors();
        EXPECT_EQ(playtest.Output(), "{\"ok\":true}\n");

        const Picture picture = Picture::DecodePng(ReadFile(file).value());
        ASSERT_EQ((PixelSize{picture.Width(), picture.Height()}), (PixelSize{1080, height}));
        // Opposite corners are sampled: the top right must be clearly blue and the bottom left
        // clearly reddish. An unfilled black or grey edge would fail both margins.
        const Pixel sky = picture.At(1079, 0);
        const Pixel soil = picture.At(0, height - 1);
        EXPECT_GT(sky.b, sky.r + 40);
        EXPECT_GT(soil.r, soil.b + 20);
    }
}

} // namespace
} // namespace qv
