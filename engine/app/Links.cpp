/*
 * Checks a link's characters, scheme and first host character before passing it to Application,
 * and logs a refusal without quoting the link.
 */
#include "engine/app/Links.h"

#include <cctype>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"

namespace Engine::Links {

namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool IsOpenable(std::string_view url) {
    // No blanks, control characters or the characters an address must never carry unencoded.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '`' || c == '\\')
            return false;
    for (std::string_view scheme : {"https://", "http://"})
        if (StartsWithNoCase(url, scheme)) {
            if (url.size() == scheme.size()) return false;
            const char host = url[scheme.size()];
            return host != '/' && host != '?' && host != '#' && host != ':' && host != '@';
        }
    // "mailto:" is 7 characters long, so something has to follow it.
    return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Debug::LogWarning("[Links] refused a link that is not an http, https or mailto address");
        return false;
    }
    Application::OpenURL(url);
    return true;
}

}  // namespace Engine::Links
