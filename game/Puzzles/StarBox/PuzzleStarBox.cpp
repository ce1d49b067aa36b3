/*
 * Joins the star box to the puzzle framework: Init subscribes to the handler's completion and
 * sound streams, and button presses go the other way as turn requests. m_isFinalStep splits the
 * puzzle's life in two: until it is set the buttons turn the box, afterwards they are ignored and
 * only the reward pickup is awaited. Without a handler beside it m_handler stays empty and presses
 * do nothing.
 */
#include "game/Puzzles/StarBox/PuzzleStarBox.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"
#include "game/Puzzles/StarBox/AutoRunner.h"
#include "game/Puzzles/StarBox/StarBoxHandler.h"

namespace Tarn::Puzzles::StarBox {

namespace {
const Engine::RegisterComponent<PuzzleStarBox> kPuzzleStarBoxComponent;
}

void PuzzleStarBox::Init() {
    StatefulPuzzle::Init();
    StarBoxHandler* handler = GetComponent<StarBoxHandler>();
    if (!handler) {
        Engine::Debug::LogError("[StarBox] the puzzle has no StarBoxHandler beside it", this);
        return;
    }
    m_handler = Engine::Ref<StarBoxHandler>(handler);
    handler->Init();
    if (!itemListener) Engine::Debug::LogError("[StarBox] the puzzle has no reward item listener", this);
    handler->onCompleteObservable()
        .Subscribe([this](Engine::Rx::Unit) { PuzzleReadyToGetItem(); })
        .AddTo(this);
    SoundSubjects& sounds = handler->soundSubjects();
    // Captures which member to read, not its text, so a sound key changed after Init is used from
    // the next event on.
    auto play = [this](const std::string PuzzleStarBox::*key) {
        return [this, key](Engine::Rx::Unit) { PuzzleSoundExt::PlayOneShot(this->*key); };
    };
    sounds.move.AsObservable().Subscribe(play(&PuzzleStarBox::sndMove)).AddTo(this);
    sounds.rotate.AsObservable().Subscribe(play(&PuzzleStarBox::sndRotate)).AddTo(this);
    sounds.ptrDown.AsObservable().Subscribe(play(&PuzzleStarBox::sndPtrDown)).AddTo(this);
    sounds.ptrUp.AsObservable().Subscribe(play(&PuzzleStarBox::sndPtrUp)).AddTo(this);
    sounds.unlock.AsObservable().Subscribe(play(&PuzzleStarBox::sndUnlock)).AddTo(this);
}

void PuzzleStarBox::PuzzleReadyToGetItem() {
    // Each command that ends in a Player line raises completion, so a second one must not end the
    // puzzle or add the pickup callback again.
    if (m_isFinalStep) return;
    displayBackButton = false;
    enabledBackFunction = false;
    // Set before onPuzzleEnd runs, so a listener that leads back here returns at the guard.
    m_isFinalStep = true;
    onPuzzleEnd.Invoke();
    if (ItemPickupListener* listener = itemListener.get())
        listener->OnItemAllPicked.Add(Engine::Callback<>::Bind<&PuzzleStarBox::CompleteOnPickup>(this));
    else
        Complete();  // no reward to wait for: the puzzle would never end otherwise
}

void PuzzleStarBox::OnLeftButtonPress() {
    if (m_isFinalStep) return;
    // -90 is one counter-clockwise quarter turn: from the start, gravity goes from (0, 1) to (-1,
    // 0), toward column 0.
    if (StarBoxHandler* handler = m_handler.get()) handler->Rotate(-90).Forget();
}

void PuzzleStarBox::OnRightButtonPress() {
    if (m_isFinalStep) return;
    if (StarBoxHandler* handler = m_handler.get()) handler->Rotate(90).Forget();
}

void PuzzleStarBox::AutoRun() {
    if (AutoRunner* runner = autoRunner.get()) runner->AutoRun();
}

void PuzzleStarBox::Reflect(Engine::TypeBuilder<PuzzleStarBox>& t) {
    t.Base<StatefulPuzzle>();
    t.Attribute(PuzzleSkipAttribute{{PuzzleSkipAttribute::Op("AutoRun", &PuzzleStarBox::AutoRun)}});
    t.Field("autoRunner", &PuzzleStarBox::autoRunner);
    t.Field("sndMove", &PuzzleStarBox::sndMove);
    t.Field("sndRotate", &PuzzleStarBox::sndRotate);
    t.Field("sndPtrUp", &PuzzleStarBox::sndPtrUp);
    t.Field("sndPtrDown", &PuzzleStarBox::sndPtrDown);
    t.Field("sndUnlock", &PuzzleStarBox::sndUnlock);
    t.Field("itemListener", &PuzzleStarBox::itemListener);
    t.Method("PuzzleReadyToGetItem", &PuzzleStarBox::PuzzleReadyToGetItem);
    t.Method("AutoRun", &PuzzleStarBox::AutoRun);
}

}  // namespace Tarn::Puzzles::StarBox
