/*
 * Draws a small debug panel for adding, removing and clearing items and for opening or closing the
 * bar. The panel is registered as a GUI drawer while the component is enabled. Item changes go to
 * ItemRepository first, and the bar is then refreshed from outside if there is one.
 */
#include "game/Items/ItemTest.h"

#include "engine/gui/GUI.h"
#include "game/GameFlow/MainScene.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/ItemStorageController.h"
#include "game/UI/UIManager.h"

namespace Tarn::Items {

void ItemTest::Start() {
    MainScene::Init();
}

void ItemTest::OnEnable() {
    Engine::GUI::AddDrawer(Engine::Action::Bind<&ItemTest::OnGUI>(this));
}

void ItemTest::OnDisable() {
    // Uses the same binding as OnEnable, so the drawer taken out is the one put in, and the GUI
    // keeps no callback into a disabled component.
    Engine::GUI::RemoveDrawer(Engine::Action::Bind<&ItemTest::OnGUI>(this));
}

void ItemTest::OnGUI() {
    if (!Debug) return;
    using Engine::GUI;
    using Engine::Rect;
    // Without a bar of its own (a panel in the main scene) it drives the loaded in-game root's.
    ItemStorageController* bar = BackpackController.get();
    if (!bar && UI::UIManager::IsAwakened() && !UI::UIManager::IsDestroyed())
        bar = UI::UIManager::I()->ItemStorage();
    // The field returns the edited text, which has to be stored back or typing would be lost at
    // the next draw.
    m_newItemKey = GUI::TextField(Rect(20, 50, 100, 80), m_newItemKey);
    if (GUI::Button(Rect(150, 50, 100, 80), "Add Item")) {
        ItemRepository::I()->AddItem(m_newItemKey, false, ItemDetailType::DescPage, nullptr);
        if (bar) bar->Refresh();
    }
    if (GUI::Button(Rect(250, 50, 100, 80), "Remove Item")) {
        ItemRepository::I()->RemoveItem(m_newItemKey);
        if (bar) bar->Refresh();
    }
    // The button call stands before the bar test so that the button is drawn even when no bar
    // exists.
    if (GUI::Button(Rect(20, 150, 100, 80), "Open") && bar) bar->Open();
    if (GUI::Button(Rect(150, 150, 100, 80), "Close") && bar) bar->Close();
    if (GUI::Button(Rect(250, 150, 100, 80), "Clear")) {
        ItemRepository::I()->Clear();
        if (bar) bar->Refresh();
    }
}

void ItemTest::Reflect(Engine::TypeBuilder<ItemTest>& t) {
    t.Field("Debug", &ItemTest::Debug);
    t.Field("BackpackController", &ItemTest::BackpackController);
    t.Field("m_newItemKey", &ItemTest::m_newItemKey);
}

}  // namespace Tarn::Items
