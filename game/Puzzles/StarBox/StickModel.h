#pragma once
// The play copies of the authored sticks, each tied to its view. A view's manual move comes out
// as moveStickObservable with the stick's record; the controller commands steps through
// CommandMove.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "game/Puzzles/StarBox/IModel.h"
#include "game/Puzzles/StarBox/StarBox.h"
#include "game/Puzzles/StarBox/StickData.h"

namespace Tarn::Puzzles::StarBox {

class StickModel : public Engine::MonoBehaviour, public IModel {
public:
    std::vector<StickData> stickDatas;

    void Init() override;
    void Reset() override { Reset(nullptr); }
    void Reset(const StickBehavior* except);
    void InitStickData();
    void InitStickBehaviors();
    void UpdateModel(const StickInputData& inputData);
    Engine::Task<void> CommandMove(std::shared_ptr<StickData> stickData);

    const std::vector<std::shared_ptr<StickData>>& runtimeStickData() const { return m_runtimeStickData; }
    // The same stick objects, so the board sees every later change.
    Sticks runtimeSticks() const;
    Engine::Rx::Observable<std::shared_ptr<StickData>> moveStickObservable() const {
        return m_moveStickEvt.AsObservable();
    }

    static void Reflect(Engine::TypeBuilder<StickModel>& t);

private:
    std::vector<std::shared_ptr<StickData>> m_runtimeStickData;
    Engine::Rx::Subject<std::shared_ptr<StickData>> m_moveStickEvt;
};

}  // namespace Tarn::Puzzles::StarBox
