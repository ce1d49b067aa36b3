/*
 * Checks an address against a short list of schemes before handing it to the platform; Open
 * refuses what IsOpenable rejects and tells the caller through its result.
 */
#include "services/Shell/Links.h"

#include <cctype>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"

namespace QuayDemo::Links {

bool IsOpenable(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;  // no spaces or control characters
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto starts = [&](std::string_view prefix) { return lower.compare(0, prefix.size(), prefix) == 0; };
    if (starts("https://")) return url.size() > 8;
    if (starts("http://")) return url.size() > 7;
    if (starts("mailto:")) return url.size() > 7;
    return false;
}

bool Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Engine::Debug::LogWarning("[Links] refused a link that is not an http, https or mailto address");
        return false;
    }
    Engine::Application::OpenURL(url);
    return true;
}

}  // namespace QuayDemo::Links
