#pragma once
// The links the game's settings screen offers: the terms, the privacy policy, the rating prompt.
#include <memory>

#include "services/Shell/PublisherLinks.h"

namespace QuayDemo {

class CogService {
public:
    explicit CogService(std::shared_ptr<PublisherLinks> links) : m_links(std::move(links)) {}
    void OpenTerms();
    void OpenPrivacyPolicy();
    void RateMe();

private:
    std::shared_ptr<PublisherLinks> m_links;
};

}  // namespace QuayDemo
