#pragma once
// Hierarchy notifications of transforms that components can listen to without a hook of their
// own. ParentChanged is raised after a transform's parent changed, with that transform; its
// children moved with it, so a listener watching a transform checks whether it is that one or
// lies below it.
#include "engine/events/ListenerList.h"

namespace Engine {
class Transform;
}

namespace Engine::TransformEvents {

ListenerList<Transform*>& ParentChanged();

}  // namespace Engine::TransformEvents
