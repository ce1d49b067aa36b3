#pragma once
// One finding of the reference validator: which field of which component on which object (by
// its path of names from the root) holds a missing reference, in which asset or scene.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Validators/InvalidType.h"

namespace Basalt::Validators {

struct MessageInfo {
    InvalidType Type = InvalidType::Null;
    std::string MemberName;  // the field that holds the reference
    std::string SceneObjectName;
    std::string ComponentType;  // the component type's full name
    Engine::Ref<Engine::GameObject> SceneObject;
    std::vector<std::string> FullPath;  // object names from the root down
    std::string Path;                   // the asset or scene path
};

}  // namespace Basalt::Validators
