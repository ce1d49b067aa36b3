#pragma once
// The publisher's screens open links through the engine's one link check.
#include "engine/app/Links.h"

namespace QuayDemo {
namespace Links = Engine::Links;
}  // namespace QuayDemo
