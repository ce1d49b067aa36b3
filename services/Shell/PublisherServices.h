#pragma once
// The one entry the front ends call to put the publisher services behind the game's hooks: the
// game's Track reaches EventTrackerAPI::Track and its rating request RateMeManager::ShowPopup.
namespace QuayDemo::PublisherServices {

void Install();

}  // namespace QuayDemo::PublisherServices
