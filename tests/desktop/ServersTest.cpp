/*
 * Checks where the game finds its servers: in services it starts itself, or in a separate program
 * whose address it is given. Creating a DesktopHost sets the shared ServerAddresses, and Fetch
 * then sends real requests to them. The host must therefore live as long as the requests do.
 */
#include "core/host/ServerAddresses.h"
#include "desktop/DesktopHost.h"
#include "engine/net/WebRequest.h"
#include "services/LocalServices.h"
#include "services/Wire.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace qv {
namespace {

// Blocks until the replies are in and then delivers them on this thread; the body is read only
// after both steps.
std::string Fetch(const std::string& url) {
    const auto request = WebRequest::Get(url);
    request->SetHeader("app_id", std::to_string(ServiceKeys::OfBuild().appId));
    request->Send();
    Web::WaitForReplies();
    Web::DeliverReplies();
    return request->Body();
}

TEST(ServersTest, TheLocalServicesRunInsideTheGameAndByItsClock) {
    // Declared before the host, so the folder is removed only after the host has let go of its
    // database.
    const TempFolder folder;
    const auto clock = std::make_shared<ManualClock>(1'900'000'000);
    const DesktopHost host(
        {.dataFolder = folder.Path(), .prepareServices = [](LocalServices& services) { services.SetDeviceType(3); }},
        clock);
    // The day passes after the services have started, so the expected 1900086400 shows that they
    // follow the game's clock.
    clock->Advance(86'400);

    const ServerAddresses& addresses = ServerAddresses::Instance();
    const std::string time = wire::Unseal(Fetch(addresses.cash + "/en/get/servertime"), ServiceKeys::OfBuild()).value();
    EXPECT_NE(time.find("1900086400"), std::string::npos) << time;
    EXPECT_EQ(Fetch(addresses.risk + "/q"), R"({"device_type":3})");
    EXPECT_EQ(addresses.weChat, host.Services().Url());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "services.sqlite"));
}

TEST(ServersTest, AGameGivenTheAddressOfTheServicesProgramStartsNoneOfItsOwn) {
    const TempFolder folder;
    ChildProcess program({BuiltProgram("quorvane-services"), "--port", "0", "--data-dir", folder.Path() / "new"});
    // Port 0 lets the system choose a free port, so the address is known only from the program's
    // first line. The wait ends with that line, with any error text, or after 6000 * 10 ms, about
    // a minute.
    for (int attempt = 0; attempt < 6000 && !program.Output().ends_with('\n') && program.Errors().empty(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string url = program.Output().substr(0, program.Output().find('\n'));
    ASSERT_FALSE(url.empty()) << program.Errors();

    // The slash at the end must be dropped, or joined paths would begin with two.
    const DesktopHost host({.server = url + "/"});
    EXPECT_THROW(host.Services(), std::logic_error);
    EXPECT_EQ(ServerAddresses::Instance().cash, url);
    EXPECT_EQ(Fetch(ServerAddresses::Instance().risk + "/q"), R"({"device_type":0})");

    // A polite stop has to end in status 0, with the database in a folder the program made itself.
    program.SendSignal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "new/services.sqlite"));
}

} // namespace
} // namespace qv
