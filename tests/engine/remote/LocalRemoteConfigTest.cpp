/*
 * Drives a LocalRemoteConfig built from an in-memory JSON document through fetches, sign-in and
 * forced failures, and checks which values it then hands out. The fixture records the origin of
 * each completed fetch, so a test can tell defaults, fresh values and cached ones apart.
 * Reachability is set through static Application calls before the fetch it should affect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/remote/LocalRemoteConfig.h"
#include "tests/FreshWorld.h"

using namespace Engine;

namespace {

class LocalRemoteConfigTest : public TarnTest::FreshWorld {
protected:
    LocalRemoteConfigTest() {
        // Subscribing in the constructor body means both members already exist, although origins
        // is declared after service.
        service.FetchCompleted.Add(Callback<const ConfigResponse&>::Make(
            &origins, [this](const ConfigResponse& r) { origins.push_back(r.requestOrigin); }));
    }
    // GetResult rethrows the error of a failed fetch, which the failure test relies on.
    void Fetch() { service.FetchConfigsAsync({}, {}).GetResult(); }
    LocalRemoteConfig service{R"({"Version_Test_Android": {"CurrentVersion": "1.2.0"}, "Plain": "text"})"};
    std::vector<ConfigOrigin> origins;
};

}  // namespace

TEST_F(LocalRemoteConfigTest, ValuesArriveWithAFetchAndStayWhenTheNetworkGoes) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(service.CheckForInternetConnection());
    Fetch();  // nothing fetched yet: defaults
    EXPECT_EQ(service.GetString("Plain", "none"), "none");

    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(service.CheckForInternetConnection());
    Fetch();
    EXPECT_EQ(service.GetString("Plain"), "text");
    // A nested object is returned as compact JSON text: the space after the colon in the source
    // document is gone.
    EXPECT_EQ(service.GetString("Version_Test_Android"), R"({"CurrentVersion":"1.2.0"})");

    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Fetch();
    EXPECT_EQ(service.GetString("Plain"), "text");
    // One origin per fetch, in order; the two offline fetches differ because only the later one
    // has earlier values to fall back on.
    EXPECT_EQ(origins,
              (std::vector<ConfigOrigin>{ConfigOrigin::Default, ConfigOrigin::Remote, ConfigOrigin::Cached}));
}

TEST_F(LocalRemoteConfigTest, SignInAndFailuresOfEachStep) {
    service.SignInAnonymouslyAsync().GetResult();
    EXPECT_TRUE(service.IsSignedIn());
    service.failInitialize = service.failSignIn = service.failFetch = true;
    EXPECT_THROW(service.InitializeAsync().GetResult(), std::runtime_error);
    EXPECT_THROW(service.SignInAnonymouslyAsync().GetResult(), std::runtime_error);
    EXPECT_THROW(Fetch(), std::runtime_error);
    // A fetch that throws must not raise FetchCompleted, so nothing was recorded.
    EXPECT_TRUE(origins.empty());
}

TEST_F(LocalRemoteConfigTest, ADocumentThatIsNotAnObjectReadsAsEmpty) {
    LogCapture log;
    for (const char* bad : {"{not json", "[1, 2]", ""}) {
        LocalRemoteConfig broken{bad};
        broken.FetchConfigsAsync({}, {}).GetResult();
        EXPECT_EQ(broken.GetString("Plain", "-"), "-") << bad;
    }
    // The capture spans the whole loop: one warning for each of the three documents.
    EXPECT_EQ(log.Count(LogType::Warning), 3u);
}

TEST_F(LocalRemoteConfigTest, TheCurrentServiceIsAnEmptyLocalOneUntilSetAndAfterAReset) {
    auto mine = std::make_shared<LocalRemoteConfig>();
    RemoteConfigService::SetCurrent(mine);
    EXPECT_EQ(&RemoteConfigService::Current(), mine.get());
    world().Reset();
    // The test still holds mine, so its address cannot have been reused by the replacement
    // service.
    EXPECT_NE(&RemoteConfigService::Current(), mine.get());
    EXPECT_EQ(RemoteConfigService::Current().GetString("any", "d"), "d");
}
