#pragma once
// The one way anything opens an external link: only an http or https address with a host, or a
// mailto address, goes on to Application::OpenURL (which only records it); anything else is
// logged, without the link itself, and refused. Links come from content, remote documents and
// the network, so nothing else in the game decides what may be opened.
#include <string_view>

namespace Engine::Links {

bool IsOpenable(std::string_view url);
// True when the link was handed on.
bool Open(std::string_view url);

}  // namespace Engine::Links
