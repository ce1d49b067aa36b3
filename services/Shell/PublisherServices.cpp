/*
 * Connects the game's publisher hooks to the tracker, the rating prompt and the link service.
 * Install hands over callbacks that look up their target when called, so the tracker and the
 * rating manager need not exist yet at that point. The three link callbacks share one lazily built
 * service.
 */
#include "services/Shell/PublisherServices.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "game/Analytics/PublisherHooks.h"
#include "services/Analytics/EventTrackerAPI.h"
#include "services/RateMe/RateMeManager.h"
#include "services/Shell/CogService.h"
#include "services/Shell/PublisherLinks.h"

namespace QuayDemo::PublisherServices {

namespace {
using Tarn::Analytics::PublisherAction;
using Tarn::Analytics::PublisherHooks;
using Tarn::Analytics::PublisherMetaKey;

// Names one action outright and carries the others over by number, so the two enums must agree on
// the values of those.
Analytics::Actions ToAction(PublisherAction action) {
    switch (action) {
        case PublisherAction::GameCompleted:
            return Analytics::Actions::GameCompleted;
    }
    return static_cast<Analytics::Actions>(static_cast<int>(action));
}

// The link service over the given links, or over the pack's once first asked for.
class LazyLinkService {
public:
    explicit LazyLinkService(std::shared_ptr<PublisherLinks> links) : m_links(std::move(links)) {}
    CogService& Get() {
        // Runs on the first request alone. Links given to the constructor win over the pack's. The
        // service is kept even when no links were found, so later requests neither look again nor
        // repeat the warning.
        if (!m_service) {
            if (!m_links && Engine::Addressables::Exists(kLinksAddress))
                m_links = Engine::Addressables::LoadAssetSync<PublisherLinks>(kLinksAddress);
            if (!m_links) Engine::Debug::LogWarning("[Publisher] no publisher links: the links open nothing");
            m_service = std::make_unique<CogService>(m_links);
        }
        return *m_service;
    }

private:
    std::shared_ptr<PublisherLinks> m_links;
    std::unique_ptr<CogService> m_service;
};
}  // namespace

void Install(std::shared_ptr<PublisherLinks> links) {
    // None of these three callbacks captures anything. An action that arrives while there is no
    // tracker is logged and dropped, not queued.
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
            // A key without a case gives an empty string.
            return {};
        });
    // Held by a shared pointer because each of the three callbacks keeps a copy: the service lives
    // as long as any of them, and the links are loaded once for all.
    auto service = std::make_shared<LazyLinkService>(std::move(links));
    PublisherHooks::InstallLinks({[service] { service->Get().OpenTerms(); },
                                  [service] { service->Get().OpenPrivacyPolicy(); },
                                  [service] { service->Get().RateMe(); }});
}

}  // namespace QuayDemo::PublisherServices
