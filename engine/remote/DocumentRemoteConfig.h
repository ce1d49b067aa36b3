#pragma once
// The shell's remote configuration read from one JSON document: an object of keys whose values
// are text, numbers or switches (a nested object or array reads as its JSON text). The document
// comes from a file (the content pack's) or from an address through the web requests; a
// document that is not a JSON object fails the fetch with a warning and the defaults hold.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/WebOptions.h"
#include "engine/remote/ShellRemoteConfig.h"

namespace Engine {

class DocumentRemoteConfig : public ShellRemoteConfig {
public:
    static std::shared_ptr<DocumentRemoteConfig> FromFile(std::filesystem::path file);
    static std::shared_ptr<DocumentRemoteConfig> FromUrl(std::string url, WebOptions options = {});

    Task<void> SetDefaultsAsync(std::map<std::string, std::string> defaults) override;
    Task<void> FetchAsync(double cacheExpirationSeconds) override;
    LastFetchStatus LastStatus() const override { return m_status; }
    DateTime LastFetchTime() const override { return m_fetchTime; }
    Task<bool> ActivateAsync() override;
    std::string GetValue(std::string_view key) const override;

    // Reads a document; nothing when it is not a JSON object.
    static std::optional<std::map<std::string, std::string>> Parse(std::string_view document);

private:
    static Task<void> FetchFromUrl(std::shared_ptr<DocumentRemoteConfig> self);
    static Task<bool> Activate(std::shared_ptr<DocumentRemoteConfig> self);
    void Fetched(const std::optional<std::string>& document);

    std::filesystem::path m_file;
    std::string m_url;
    WebOptions m_options;
    std::map<std::string, std::string> m_defaults;
    std::optional<std::map<std::string, std::string>> m_fetched;
    std::map<std::string, std::string> m_active;
    LastFetchStatus m_status = LastFetchStatus::Pending;
    DateTime m_fetchTime;
    std::weak_ptr<DocumentRemoteConfig> m_self;
};

}  // namespace Engine
