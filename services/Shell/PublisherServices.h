#pragma once
// The one entry the front ends call to put the publisher services behind the game's hooks: the
// game's Track reaches EventTrackerAPI::Track, its rating request RateMeManager::ShowPopup, and
// the settings screen's links the link service (CogService) over the publisher's links asset.
#include <memory>

namespace QuayDemo {
class PublisherLinks;
}  // namespace QuayDemo

namespace QuayDemo::PublisherServices {

// Where the content pack keeps the publisher's links.
inline constexpr const char* kLinksAddress = "Settings/Publisher/PublisherLinks.asset";

// Without links given, the link service reads them from the pack when first used.
void Install(std::shared_ptr<PublisherLinks> links = nullptr);

}  // namespace QuayDemo::PublisherServices
