/*
 * Builds one runtime record per authored stick and links it to its view. A view's report reaches
 * UpdateModel, which finds the record by the view's pointer, stores the input type and sends the
 * record on. Commands run through CommandMove to the view. Records keep the order of stickDatas,
 * and Reset relies on that to pair the two lists by index.
 */
#include "game/Puzzles/StarBox/StickModel.h"

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/StarBox/StickBehavior.h"

namespace Tarn::Puzzles::StarBox {

namespace {
const Engine::RegisterComponent<StickModel> kStickModelComponent;
}

void StickModel::Init() {
    // Records have to exist before the views are bound, because the second step walks the list
    // built by the first.
    InitStickData();
    InitStickBehaviors();
}

void StickModel::InitStickData() {
    m_runtimeStickData.clear();
    for (const StickData& authored : stickDatas) {
        auto record = std::make_shared<StickData>();
        // Cloned so that play leaves the authored stick untouched for Reset to copy from. A
        // missing one becomes a default stick, so record->stick is never null here.
        record->stick = authored.stick ? authored.stick->Clone() : std::make_shared<Stick>();
        record->behavior = authored.behavior;
        record->inputType = InputType::Cmd_Pull;  // whatever was authored, a stick starts pulling
        m_runtimeStickData.push_back(std::move(record));
    }
}

void StickModel::InitStickBehaviors() {
    for (const auto& record : m_runtimeStickData) {
        StickBehavior* view = record->behavior.get();
        if (!view) {
            Engine::Debug::LogError("[StarBox] a stick has no view", this);
            // Only the binding is skipped: the record stays in the list, and runtimeSticks still
            // hands out its stick.
            continue;
        }
        view->Init(record);
        view->updateModelObservable()
            .Subscribe([this](const StickInputData& input) { UpdateModel(input); })
            .AddTo(this);
    }
}

Sticks StickModel::runtimeSticks() const {
    Sticks sticks;
    sticks.reserve(m_runtimeStickData.size());
    for (const auto& record : m_runtimeStickData) sticks.push_back(record->stick);
    return sticks;
}

void StickModel::UpdateModel(const StickInputData& inputData) {
    for (const auto& record : m_runtimeStickData) {
        if (record->behavior.get() != inputData.behavior) continue;
        // Stored before the event goes out, so subscribers find the new input type in the record.
        record->inputType = inputData.inputType;
        m_moveStickEvt.OnNext(record);
        return;
    }
    Engine::Debug::LogError("StickBehavior not found in the collection", this);
}

void StickModel::Reset(const StickBehavior* except) {
    for (size_t i = 0; i < m_runtimeStickData.size() && i < stickDatas.size(); ++i) {
        const auto& record = m_runtimeStickData[i];
        // Leaves one view's stick where it is while the others go back.
        if (record->behavior.get() == except) continue;
        if (const auto& authored = stickDatas[i].stick) {
            // Values are written into the existing stick, not a fresh clone, so holders of
            // runtimeSticks see the reset. The direction needs no restoring, as no step changes
            // it.
            record->stick->currentMove = authored->currentMove;
            record->stick->startPoint = authored->startPoint;
            record->stick->autoDirection = authored->autoDirection;
        }
        if (StickBehavior* view = record->behavior.get()) view->ResetPos();
    }
}

// Only animates: the stick must have taken its step already, since the view reads the last step
// from it. The record is taken by value so that it outlives the wait even if the list is rebuilt
// meanwhile.
Engine::Task<void> StickModel::CommandMove(std::shared_ptr<StickData> stickData) {
    if (!stickData || !stickData->stick) co_return;
    StickBehavior* view = stickData->behavior.get();
    if (!view) co_return;
    co_await view->Move(*stickData->stick).AwaitCompletion();
}

void StickModel::Reflect(Engine::TypeBuilder<StickModel>& t) {
    t.Field("stickDatas", &StickModel::stickDatas);
}

}  // namespace Tarn::Puzzles::StarBox
