#include "engine/app/Application.h"

namespace Engine {
namespace {
struct AppState {
    std::string identifier = "com.tarn.game";
    bool editor = false;
    bool playing = true;
};
AppState& A() {
    static AppState state;
    return state;
}
}  // namespace

const std::string& Application::identifier() {
    return A().identifier;
}
void Application::SetIdentifier(std::string_view identifier) {
    A().identifier = std::string(identifier);
}
bool Application::isEditor() {
    return A().editor;
}
void Application::SetIsEditor(bool editor) {
    A().editor = editor;
}
bool Application::isPlaying() {
    return A().playing;
}
void Application::SetIsPlaying(bool playing) {
    A().playing = playing;
}

}  // namespace Engine
