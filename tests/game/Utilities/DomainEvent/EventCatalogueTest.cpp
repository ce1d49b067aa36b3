// Every event type of the bus: its exact name and its kind, pinned when the code is built.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/TypeName.h"
#include "game/Analytics/Demo/FlowEndAnalyticsEvent.h"
#include "game/Analytics/Demo/FlowStartAnalyticsEvent.h"
#include "game/Analytics/Demo/PuzzleEndAnalyticsEvent.h"
#include "game/Analytics/Demo/PuzzleStartAnalyticsEvent.h"
#include "game/Common/Debug/BugReportEvent.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Common/GameEvent/GameFlowInitCompleteEvent.h"
#include "game/Common/GameEvent/OutgameInitEvent.h"
#include "game/Common/Resolution/ResolutionChangeEvent.h"
#include "game/Controller/Camera/DomainEvents/CameraDragEvent.h"
#include "game/Controller/Camera/DomainEvents/ZoomDeltaEvent.h"
#include "game/Datatable/DatatableEvent.h"
#include "game/Input/DomainEvents/ClickEvent.h"
#include "game/Input/DomainEvents/DragEndEvent.h"
#include "game/Input/DomainEvents/DragEvent.h"
#include "game/Input/DomainEvents/InputDragEvent.h"
#include "game/Input/DomainEvents/InputMotionEvent.h"
#include "game/Input/DomainEvents/InputRightStickEvent.h"
#include "game/Input/DomainEvents/InputZoomEvent.h"
#include "game/Input/DomainEvents/MotionEvent.h"
#include "game/Input/DomainEvents/RightStickEvent.h"
#include "game/Input/DomainEvents/ZoomEndEvent.h"
#include "game/Input/DomainEvents/ZoomEvent.h"
#include "game/Input/Touch/TouchBeganEvent.h"
#include "game/Input/Touch/TouchEndEvent.h"
#include "game/Input/Touch/TouchMoveEvent.h"
#include "game/Items/AddItemEvent.h"
#include "game/Items/ItemInteractiveEvent.h"
#include "game/Items/ItemPerformToStorageFinished.h"
#include "game/Items/ItemStorageClosed.h"
#include "game/Items/OnItemDetailShowing.h"
#include "game/Items/OnItemDragOutStorageEvent.h"
#include "game/Items/OnItemSlotClickedEvent.h"
#include "game/Items/OnItemStorageStateChanged.h"
#include "game/Items/OpenIngameUIEvent.h"
#include "game/Items/RemoveItemEvent.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Items/RequestShowItemUIEvent.h"
#include "game/Items/SwitchItemUIEvent.h"
#include "game/Languages/LanguageChangedEvent.h"
#include "game/Languages/LanguageEvent.h"
#include "game/Languages/VoiceLanguageChangedEvent.h"
#include "game/Panoramas/PanoramaSwitchedEvent.h"
#include "game/Photography/PhysicalCamera/FStopChangeEvent.h"
#include "game/Photography/PhysicalCamera/FocalLengthChangeEvent.h"
#include "game/Photography/PhysicalCamera/ISOChangeEvent.h"
#include "game/Photography/PhysicalCamera/SceneExposureOverrideEvent.h"
#include "game/Photography/PhysicalCamera/ShutterChangeEvent.h"
#include "game/Puzzles/Events/LayoutEvents.h"
#include "game/Puzzles/Events/OnPuzzleExit.h"
#include "game/Puzzles/Events/OnPuzzlePend.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionEvent.h"
#include "game/UI/Common/PhotoCollection/PhotoUpdateEvent.h"
#include "game/UI/RequestHideBackUIEvent.h"
#include "game/UI/RequestShowBackUIEvent.h"
#include "game/UI/SwitchCameraUIEvent.h"
#include "game/UI/SwitchPhotoCollectionUIEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/VixAudios/AudioEventSenderBase.h"
#include "game/Utilities/VixAudios/CinemaAudioEvent.h"
#include "game/Utilities/VixAudios/ItemAudioEvent.h"
#include "game/Utilities/VixAudios/PuzzleAudioEvent.h"
#include "game/View/ViewChangedEvent.h"

using namespace Tarn;
using Tarn::Utilities::DomainEventKind;

namespace {
constexpr DomainEventKind V = DomainEventKind::Value;
constexpr DomainEventKind C = DomainEventKind::Class;

// One catalogue entry, checked while compiling. The assertions fire when the entry is
// instantiated, not when it is merely named in the tuple; Count does that by reading the kind of
// each entry, so a wrong kind stops the build.
template <class T, DomainEventKind K>
struct E {
    using Type = T;
    static constexpr DomainEventKind kind = K;
    static_assert(Utilities::IDomainEvent<T>, "every event type carries the marker");
    static_assert(T::kDomainEventKind == K, "the declared kind is the catalogue's");
    // The declared kind is just a constant, so the type is also held to the concept of that kind:
    // ActionEvent, listed with C, must satisfy ClassDomainEvent, and ClickEvent, listed with V,
    // must satisfy ValueDomainEvent.
    static_assert(K == C ? Utilities::ClassDomainEvent<T> : Utilities::ValueDomainEvent<T>);
};

using Inputs::Touch::TouchBeganEvent;
using Inputs::Touch::TouchEndEvent;
using Inputs::Touch::TouchMoveEvent;
using namespace Tarn::PhotographySystem::PhysicalCamera;

using Catalogue = std::tuple<
    // data, settings and save
    E<Datatable::DatatableEvent, C>, E<Resolution::ResolutionChangeEvent, V>,
    // game flow
    E<Common::ActionEvent, C>, E<Common::GameFlowInitCompleteEvent, V>, E<Common::OutgameInitEvent, V>,
    // input
    E<TouchBeganEvent, V>, E<TouchMoveEvent, V>, E<TouchEndEvent, V>, E<Inputs::ClickEvent, V>,
    E<Inputs::DragEvent, V>, E<Inputs::DragEndEvent, C>, E<Inputs::ZoomEvent, V>, E<Inputs::ZoomEndEvent, C>,
    E<Inputs::MotionEvent, V>, E<Inputs::RightStickEvent, V>, E<Inputs::InputDragEvent, V>,
    E<Inputs::InputMotionEvent, V>, E<Inputs::InputRightStickEvent, V>, E<Inputs::InputZoomEvent, V>,
    // scenes, views and camera
    E<Common::PanoramaSwitchedEvent, V>, E<Controllers::CameraDragEvent, V>,
    E<Controllers::ZoomDeltaEvent, V>, E<ViewChangedEvent, V>,
    // interactive points and items
    E<Items::AddItemEvent, V>, E<Items::RemoveItemEvent, V>, E<Items::ItemInteractiveEvent, V>,
    E<Items::OnItemDragOutStorageEvent, V>, E<Items::OnItemSlotClickedEvent, V>,
    E<Items::OnItemStorageStateChanged, V>, E<Items::ItemPerformToStorageFinished, V>,
    E<Items::ItemStorageClosed, V>, E<Items::OnItemDetailShowing, V>, E<Items::RequestHideItemUIEvent, V>,
    E<Items::RequestShowItemUIEvent, V>, E<OpenIngameUIEvent, V>, E<SwitchItemUIEvent, V>,
    // UI shell
    E<SwitchCameraUIEvent, V>, E<SwitchPhotoCollectionUIEvent, V>, E<UI::RequestHideBackUIEvent, V>,
    E<UI::RequestShowBackUIEvent, V>,
    // puzzles
    E<Puzzles::LayoutEvents, C>, E<Puzzles::OnPuzzlePend, V>, E<Puzzles::OnPuzzleExit, V>,
    // photography
    E<FocalLengthChangeEvent, V>, E<FStopChangeEvent, V>, E<ISOChangeEvent, V>, E<ShutterChangeEvent, V>,
    E<SceneExposureOverrideEvent, V>,
    // audio, voice and languages
    E<Languages::LanguageEvent, C>, E<Languages::LanguageChangedEvent, V>,
    E<Languages::VoiceLanguageChangedEvent, V>, E<Utilities::AudioEventSenderBase, C>,
    E<Utilities::CinemaAudioEvent, C>, E<Utilities::ItemAudioEvent, C>, E<Utilities::PuzzleAudioEvent, C>,
    // menus and photo collection
    E<UI::PhotoCollectionEvent, C>, E<UI::PhotoUpdateEvent, C>,
    // analytics and debug tools
    E<Analytics::Demo::FlowStartAnalyticsEvent, V>, E<Analytics::Demo::FlowEndAnalyticsEvent, V>,
    E<Analytics::Demo::PuzzleStartAnalyticsEvent, V>, E<Analytics::Demo::PuzzleEndAnalyticsEvent, V>,
    E<Common::DebugTool::BugReportEvent::ScreenShotStartEvent, V>,
    E<Common::DebugTool::BugReportEvent::ScreenShotEndEvent, V>>;

// The pointer serves to deduce the entry types and is never read, so null will do and no tuple or
// event is built. The fold adds 1 for each entry of the kind; a fold over + needs at least one
// operand, so an empty catalogue would not compile.
template <class... Es>
constexpr int Count(std::tuple<Es...>*, DomainEventKind k) {
    return ((Es::kind == k ? 1 : 0) + ...);
}
// The totals agree as 51 + 12 = 63. A new event changes this number, the count of its kind, and
// the list of expected names below.
static_assert(std::tuple_size_v<Catalogue> == 63);
static_assert(Count(static_cast<Catalogue*>(nullptr), V) == 51);
static_assert(Count(static_cast<Catalogue*>(nullptr), C) == 12);

// The pack expands into a braced list, which keeps the order of the tuple, so the name at index i
// belongs to entry i of the catalogue.
template <class... Es>
std::vector<std::string> FullNames(std::tuple<Es...>*) {
    return {std::string(Engine::FullTypeName<typename Es::Type>())...};
}
}  // namespace

// Names are compared by position, so the expected list has to follow the order of the catalogue;
// an entry inserted in one of them alone shifts everything after it.
TEST(EventCatalogueTest, EveryTypeHasItsExactName) {
    // The names as the content and tools spell them ("TARN.Common" and "Tarn.Common" are one
    // namespace).
    const std::vector<std::string> expected = {
        "Tarn.Datatable.DatatableEvent",
        "Tarn.Resolution.ResolutionChangeEvent",
        "Tarn.Common.ActionEvent",
        "TARN.Common.GameFlowInitCompleteEvent",
        "TARN.Common.OutgameInitEvent",
        "Tarn.Inputs.Touch.TouchBeganEvent",
        "Tarn.Inputs.Touch.TouchMoveEvent",
        "Tarn.Inputs.Touch.TouchEndEvent",
        "Tarn.Inputs.ClickEvent",
        "Tarn.Inputs.DragEvent",
        "Tarn.Inputs.DragEndEvent",
        "Tarn.Inputs.ZoomEvent",
        "Tarn.Inputs.ZoomEndEvent",
        "Tarn.Inputs.MotionEvent",
        "Tarn.Inputs.RightStickEvent",
        "Tarn.Inputs.InputDragEvent",
        "Tarn.Inputs.InputMotionEvent",
        "Tarn.Inputs.InputRightStickEvent",
        "Tarn.Inputs.InputZoomEvent",
        "TARN.Common.PanoramaSwitchedEvent",
        "Tarn.Controllers.CameraDragEvent",
        "Tarn.Controllers.ZoomDeltaEvent",
        "Tarn.ViewChangedEvent",
        "Tarn.Items.AddItemEvent",
        "Tarn.Items.RemoveItemEvent",
        "Tarn.Items.ItemInteractiveEvent",
        "Tarn.Items.OnItemDragOutStorageEvent",
        "Tarn.Items.OnItemSlotClickedEvent",
        "Tarn.Items.OnItemStorageStateChanged",
        "Tarn.Items.ItemPerformToStorageFinished",
        "Tarn.Items.ItemStorageClosed",
        "Tarn.Items.OnItemDetailShowing",
        "Tarn.Items.RequestHideItemUIEvent",
        "Tarn.Items.RequestShowItemUIEvent",
        "Tarn.OpenIngameUIEvent",
        "Tarn.SwitchItemUIEvent",
        "Tarn.SwitchCameraUIEvent",
        "Tarn.SwitchPhotoCollectionUIEvent",
        "Tarn.UI.RequestHideBackUIEvent",
        "Tarn.UI.RequestShowBackUIEvent",
        "Tarn.Puzzles.LayoutEvents",
        "Tarn.Puzzles.OnPuzzlePend",
        "Tarn.Puzzles.OnPuzzleExit",
        "Tarn.PhotographySystem.PhysicalCamera.FocalLengthChangeEvent",
        "Tarn.PhotographySystem.PhysicalCamera.FStopChangeEvent",
        "Tarn.PhotographySystem.PhysicalCamera.ISOChangeEvent",
        "Tarn.PhotographySystem.PhysicalCamera.ShutterChangeEvent",
        "Tarn.PhotographySystem.PhysicalCamera.SceneExposureOverrideEvent",
        "Tarn.Languages.LanguageEvent",
        "Tarn.Languages.LanguageChangedEvent",
        "Tarn.Languages.VoiceLanguageChangedEvent",
        "Tarn.Utilities.AudioEventSenderBase",
        "Tarn.Utilities.CinemaAudioEvent",
        "Tarn.Utilities.ItemAudioEvent",
        "Tarn.Utilities.PuzzleAudioEvent",
        "Tarn.UI.PhotoCollectionEvent",
        "Tarn.UI.PhotoUpdateEvent",
        "Tarn.Analytics.Demo.FlowStartAnalyticsEvent",
        "Tarn.Analytics.Demo.FlowEndAnalyticsEvent",
        "Tarn.Analytics.Demo.PuzzleStartAnalyticsEvent",
        "Tarn.Analytics.Demo.PuzzleEndAnalyticsEvent",
        "Tarn.Common.DebugTool.BugReportEvent.ScreenShotStartEvent",
        "Tarn.Common.DebugTool.BugReportEvent.ScreenShotEndEvent"};
    auto names = FullNames(static_cast<Catalogue*>(nullptr));
    // A fatal check, because the loop runs to the length of names and indexes expected with the
    // same i; a shorter list would be read past its end.
    ASSERT_EQ(expected.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        std::string want = expected[i];
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // prefix test. Four letters are replaced and the dot stays: "TARN.Common.OutgameInitEvent"
        // becomes "Tarn.Common.OutgameInitEvent". It has to come before the next step, which
        // removes the dot that the prefix contains.
        if (want.rfind("TARN.", 0) == 0) want.replace(0, 4, "Tarn");
        // Each pass turns the first remaining dot into two colons, and as the replacement holds no
        // dot the loop ends. "Tarn.Items.AddItemEvent" takes two passes to become
        // "Tarn::Items::AddItemEvent". Nested types are written with a dot too, so
        // ScreenShotStartEvent inside BugReportEvent needs no case of its own.
        for (size_t p; (p = want.find('.')) != std::string::npos;) want.replace(p, 1, "::");
        EXPECT_EQ(want, names[i]);
    }
}

// A value event reaches its handlers as a const reference, yet a handler can still answer through
// it: once by filling a shared list, once by calling a callback that the event carries.
TEST(EventCatalogueTest, ValueEventsShareWhatTheirFieldsReferTo) {
    // AddItemEvent's result list: what one handler puts in is seen by the next and the raiser.
    struct Bar {
        // The const covers the shared pointer, not the vector behind it, so a handler can fill the
        // list but cannot put another in its place.
        void Add(const Items::AddItemEvent& e) { e.Actions->push_back(Common::ResultEvent{}); }
        void Count(const Items::AddItemEvent& e) { seen = e.Actions->size(); }
        const Engine::Lifetime& GetLifetime() const { return life; }
        size_t seen = 0;
        Engine::Lifetime life;
    } bar;
    // The order matters: Add has to run before Count for the count to be 1. Registered the other
    // way round, with calls in order of registration, Count would see an empty list and leave 0.
    Utilities::DomainEvents::Register<&Bar::Add>(&bar);
    Utilities::DomainEvents::Register<&Bar::Count>(&bar);
    // The raiser makes the list, since Add and Count use the pointer without a check. The raiser
    // keeps its own e, through which it reads the result after the raise.
    Items::AddItemEvent e{"Item/Ch1/Key", std::make_shared<std::vector<Common::ResultEvent>>()};
    Utilities::DomainEvents::Raise(e);
    EXPECT_EQ(1u, bar.seen);
    EXPECT_EQ(1u, e.Actions->size());

    // The callback of ItemInteractiveEvent is the raiser's: calling it reaches the raiser.
    bool result = false;
    struct Target {
        void On(const Items::ItemInteractiveEvent& e) { e.OnResult(true); }
        const Engine::Lifetime& GetLifetime() const { return life; }
        Engine::Lifetime life;
    } target;
    Utilities::DomainEvents::Register<&Target::On>(&target);
    // Its address is what goes into Make, in the place where other callbacks pass their owner.
    // Being static, it keeps that address valid beyond this block.
    static const char key = 0;
    // The lambda writes to a local by reference, which works because the handler runs before Raise
    // returns; the check that follows needs no tick.
    Utilities::DomainEvents::Raise(Items::ItemInteractiveEvent{
        "Item/Ch1/Key", "NP/Ch1/Safe", Engine::Callback<bool>::Make(&key, [&](bool ok) { result = ok; })});
    EXPECT_TRUE(result);
}

// A class event travels as a shared pointer, so a listener receives the raiser's own object.
// Raising the same object twice must deliver the same address twice, with whatever the fields hold
// at each moment.
TEST(EventCatalogueTest, TheDragGestureReusesOneEndObject) {
    struct Receiver {
        Engine::Lifetime life;
        const Engine::Lifetime& GetLifetime() const { return life; }
        std::vector<const Inputs::DragEndEvent*> objects;
        std::vector<float> deltas;
        void OnDragEnd(const std::shared_ptr<Inputs::DragEndEvent>& e) {
            // The address and the delta are stored separately because the object is overwritten
            // between the raises. Read through the stored pointers at the end, both deltas would
            // be 0; copied out during each call, they stay 4 and 0.
            objects.push_back(e.get());
            deltas.push_back(e->dragDelta);
        }
    } r;
    Utilities::DomainEvents::Register<&Receiver::OnDragEnd>(&r);
    auto cached = std::make_shared<Inputs::DragEndEvent>();
    for (float d : {4.0f, 0.0f}) {
        // Changes the object already delivered in the previous round. A listener that keeps the
        // pointer sees the new value, so what it needs later must be copied inside the handler.
        cached->dragDelta = d;
        Utilities::DomainEvents::Raise(cached);
    }
    // Both entries must equal the address of the cached object: a copy made on the way would
    // differ even with equal fields.
    EXPECT_EQ((std::vector<const Inputs::DragEndEvent*>{cached.get(), cached.get()}), r.objects);
    EXPECT_EQ((std::vector<float>{4.0f, 0.0f}), r.deltas);
}
