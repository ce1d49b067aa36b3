#pragma once
// The splash: reports the application opened (not from the background) when it starts.
#include "services/Shell/View.h"

namespace QuayDemo {

class LoadingView : public View {
public:
    LoadingView() { viewId = ViewId::Loading; }
    // Its own name, not the base's.
    static constexpr std::string_view kTypeName = "LoadingView";
    std::string_view GetTypeName() const override { return kTypeName; }
    void Start() override;
    Engine::Ref<Engine::Text> loadingText;
    static void Reflect(Engine::TypeBuilder<LoadingView>& t);
};

}  // namespace QuayDemo
