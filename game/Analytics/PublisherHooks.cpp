/*
 * Holds the publisher callbacks in one shared Hooks record and forwards the game's calls to them.
 * Install and InstallLinks fill separate parts of the record, so either may run first. An entry
 * left empty ends in a log line, or for MetaKey in a built-in name.
 */
#include "game/Analytics/PublisherHooks.h"

#include "engine/core/Debug.h"
#include "engine/loop/WorldReset.h"

namespace Tarn::Analytics {

namespace {
struct Hooks {
    PublisherHooks::TrackHook track;
    PublisherHooks::RateMeHook rateMe;
    PublisherHooks::MetaKeyName metaKeyName;
    PublisherHooks::LinkService links;
};
Hooks& H() {
    static Hooks hooks;
    // Registered once, on the first call of H(). A world reset empties every hook, so both
    // installers must run again after it.
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { hooks = Hooks(); });
    return hooks;
}
}  // namespace

// Replaces all three hooks together: leaving out metaKeyName also clears one set earlier. The
// links stay as they are.
void PublisherHooks::Install(TrackHook track, RateMeHook rateMe, MetaKeyName metaKeyName) {
    Hooks& h = H();
    h.track = std::move(track);
    h.rateMe = std::move(rateMe);
    h.metaKeyName = std::move(metaKeyName);
}

void PublisherHooks::InstallLinks(LinkService links) {
    H().links = std::move(links);
}

namespace {
// Calling an empty std::function throws, so the test comes first and a missing link is only
// logged.
void CallLink(const std::function<void()>& link, const char* what) {
    if (link) {
        link();
        return;
    }
    Engine::Debug::Log(std::string("[Publisher] no link service installed: ") + what);
}
}  // namespace

void PublisherHooks::OpenTerms() {
    CallLink(H().links.openTerms, "terms");
}
void PublisherHooks::OpenPrivacyPolicy() {
    CallLink(H().links.openPrivacyPolicy, "privacy policy");
}
void PublisherHooks::RateMe() {
    CallLink(H().links.rateMe, "rating");
}

void PublisherHooks::Track(PublisherAction action, const Properties& properties) {
    if (H().track) {
        H().track(action, properties);
        return;
    }
    Engine::Debug::Log("[Publisher] no tracker installed: action " +
                       std::to_string(static_cast<int>(action)) + " dropped");
}

std::string PublisherHooks::MetaKey(PublisherMetaKey key) {
    if (H().metaKeyName) return H().metaKeyName(key);
    switch (key) {
        case PublisherMetaKey::PackageName:
            return "PackageName";
    }
    // Reached only by a value with no case above; the caller then gets an empty name.
    return {};
}

// Runs the hook given to Install, whereas RateMe runs the one in the link service; installing one
// does not provide the other.
void PublisherHooks::ShowRateMe() {
    if (H().rateMe) {
        H().rateMe();
        return;
    }
    Engine::Debug::Log("[Publisher] no rating prompt installed");
}

}  // namespace Tarn::Analytics
