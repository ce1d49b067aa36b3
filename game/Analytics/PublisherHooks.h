#pragma once
// What the game asks of the publisher services, which sit above it: event analytics (the
// publisher's Track, also named EventTrackerAPI::Track), the rating prompt and the link service
// the settings screen offers (terms, privacy policy, rating). The services layer installs the
// hooks at start-up; until it does, a call is logged and goes nowhere.
#include <functional>
#include <map>
#include <string>

namespace Tarn::Analytics {

// Publisher actions and metadata keys the game sends (their numbers are the publisher's).
enum class PublisherAction { GameCompleted = 23 };
enum class PublisherMetaKey { PackageName = 24 };

class PublisherHooks {
public:
    using Properties = std::map<std::string, std::string>;
    using TrackHook = std::function<void(PublisherAction, const Properties&)>;
    using MetaKeyName = std::function<std::string(PublisherMetaKey)>;
    using RateMeHook = std::function<void()>;

    // The link service's three entries (CogService).
    struct LinkService {
        std::function<void()> openTerms;
        std::function<void()> openPrivacyPolicy;
        std::function<void()> rateMe;
    };

    static void Install(TrackHook track, RateMeHook rateMe, MetaKeyName metaKeyName = {});
    static void InstallLinks(LinkService links);

    // SegmentAPI.Instance.Track / EventTrackerAPI::Track.
    static void Track(PublisherAction action, const Properties& properties);
    // The name the publisher gives a metadata key ("PackageName" unless installed otherwise).
    static std::string MetaKey(PublisherMetaKey key);
    // RateMeManager.ShowPopup.
    static void ShowRateMe();
    // CogService::OpenTerms, OpenPrivacyPolicy and RateMe, for the settings screen.
    static void OpenTerms();
    static void OpenPrivacyPolicy();
    static void RateMe();
};

}  // namespace Tarn::Analytics
