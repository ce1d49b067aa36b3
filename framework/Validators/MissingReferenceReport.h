#pragma once
// One entry of the missing-reference report: its finding, the object it points at in a template
// (matched by the finding's path of names) and the fix that copies the field's value over.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "framework/Validators/MessageInfo.h"

namespace Basalt::Validators {

class MissingReferenceReport : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "MissingReferenceReport"; }

    Engine::Ref<Engine::Image> image;

    // Keeps the finding without the object it pointed at.
    void Initialize(const MessageInfo& message);
    const MessageInfo& message() const { return m_message; }
    // The object of the finding's path under the root (whose name may carry "(Clone)"s); none
    // when a step finds no child of that name.
    Engine::GameObject* GetTarget(Engine::Transform* root) const;
    // The finding now points at its object in the template, when there is one.
    void ResetTarget(Engine::GameObject* templateObject);
    // Copies the field named by the finding from the finding's object to its match in the
    // template; a type that cannot be resolved is logged.
    void UpdateChange(Engine::GameObject* templateObject);

    static void Reflect(Engine::TypeBuilder<MissingReferenceReport>& t);

private:
    MessageInfo m_message;
};

inline const Engine::RegisterComponent<MissingReferenceReport> kMissingReferenceReportComponent;

}  // namespace Basalt::Validators
