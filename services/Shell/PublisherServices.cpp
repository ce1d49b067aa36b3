#include "services/Shell/PublisherServices.h"

#include "engine/core/Debug.h"
#include "game/Analytics/PublisherHooks.h"
#include "services/Analytics/EventTrackerAPI.h"
#include "services/RateMe/RateMeManager.h"

namespace QuayDemo::PublisherServices {

namespace {
using Tarn::Analytics::PublisherAction;
using Tarn::Analytics::PublisherHooks;
using Tarn::Analytics::PublisherMetaKey;

Analytics::Actions ToAction(PublisherAction action) {
    switch (action) {
        case PublisherAction::GameCompleted:
            return Analytics::Actions::GameCompleted;
    }
    return static_cast<Analytics::Actions>(static_cast<int>(action));
}
}  // namespace

void Install() {
    PublisherHooks::Install(
        [](PublisherAction action, const PublisherHooks::Properties& properties) {
            auto* api = Analytics::EventTrackerAPI::Instance();
            if (!api) {
                Engine::Debug::Log("[Publisher] no event tracker: action " +
                                   std::to_string(static_cast<int>(action)) + " dropped");
                return;
            }
            Analytics::Json p = Analytics::Json::object();
            for (const auto& [k, v] : properties) p[k] = v;
            api->Track(ToAction(action), std::move(p));
        },
        [] {
            if (auto* manager = Marquee::RateMeExperience::RateMeManager::Instance())
                manager->ShowPopup();
            else
                Engine::Debug::Log("[Publisher] no rating prompt manager");
        },
        [](PublisherMetaKey key) -> std::string {
            switch (key) {
                case PublisherMetaKey::PackageName:
                    return "packageName";
            }
            return {};
        });
}

}  // namespace QuayDemo::PublisherServices
