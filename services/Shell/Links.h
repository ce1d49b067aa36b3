#pragma once
// The one way the publisher's screens open a link: only http, https and mailto addresses go to
// the application's link opener (which only records them); anything else is logged and refused.
#include <string_view>

namespace QuayDemo::Links {

bool IsOpenable(std::string_view url);
// True when the link was handed on.
bool Open(std::string_view url);

}  // namespace QuayDemo::Links
