#pragma once
// Keeps reporting the application's lifecycle to the event analytics after the shell scene is
// gone: made once by the hand-over, kept across scenes, at most one.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuayDemo {

class AppLifecycleHook : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "AppLifecycleHook"; }
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // Makes the hook unless one exists.
    static void Ensure();
    // Focus lost: backgrounded, the offline queue saved, the preferences written. Focus gained:
    // the update check, then opened. The shell's controller does the same while it exists.
    static void HandleFocus(bool hasFocus);
    static void HandleQuit();

    static void Reflect(Engine::TypeBuilder<AppLifecycleHook>& t);
};

}  // namespace QuayDemo
