/*
 * Compares the fade state of the in-game text displays with the state remembered from the previous
 * call, and prints a line where a change is worth one. The memory is keyed by the printed name,
 * layer plus font type.
 */
#include "app/TextPrinter.h"

#include <utility>

#include "engine/core/Format.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/Ingame/IngameUI_Upper.h"
#include "game/UI/Ingame/TweenTextHandler.h"
#include "game/UI/UIManager.h"

namespace Tarn::App {

void TextPrinter::Watch() {
    // Asked before I(), so that a destroyed manager is not reached for.
    if (UI::UIManager::IsDestroyed()) return;
    UI::UIManager* ui = UI::UIManager::I();
    const std::pair<const char*, UI::IngameUIBase*> parts[] = {
        {"Lower", ui->Ingame_Lower()}, {"Middle", ui->Ingame_Middle()}, {"Upper", ui->Ingame_Upper()}};
    for (const auto& [layer, part] : parts) {
        if (!part) continue;
        for (const auto& [type, ref] : part->TextHandlers()) {
            const UI::TweenTextHandler* handler = ref.get();
            if (!handler) continue;
            const std::string name = Engine::Format("Text {0} {1}", layer, type);
            const UI::TextFadeState state = handler->FadeState();
            // A display met for the first time starts as NoContent and not shown, so an idle one
            // prints nothing.
            Seen& seen = m_states[name];
            if (state == seen.state) continue;
            // A hide of a display that shows nothing fades nothing out: not printed.
            if (state == UI::TextFadeState::FadeIn) {
                m_print(Engine::Format("{0}: {1}", name, handler->Content()));
                seen.shown = true;
            } else if (state == UI::TextFadeState::FadeOut && seen.shown) {
                m_print(name + ": fading out");
            } else if (state == UI::TextFadeState::NoContent && seen.shown) {
                m_print(name + ": hidden");
                seen.shown = false;
            }
            // Stored even when nothing was printed, so a silent change is not looked at again in
            // the next frame.
            seen.state = state;
        }
    }
}

}  // namespace Tarn::App
