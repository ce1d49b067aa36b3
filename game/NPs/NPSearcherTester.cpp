/*
 * Offers two reflected methods that must be called in order: Init builds a searcher for the
 * assigned entity, and GetDegree logs that searcher's current reading. Called out of order or
 * without an entity, they log an error and change nothing.
 */
#include "game/NPs/NPSearcherTester.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

void NPSearcherTester::Reflect(Engine::TypeBuilder<NPSearcherTester>& t) {
    t.Field("nonPlayerEntity", &NPSearcherTester::nonPlayerEntity);
    t.Method("Init", &NPSearcherTester::Init);
    t.Method("GetDegree", &NPSearcherTester::GetDegree);
}

void NPSearcherTester::Init() {
    Tarn::NPHandlerBase* entity = nonPlayerEntity.get();
    if (!entity) {
        Engine::Debug::LogError(
            "Non-player entity has not been assigned. Please assign a non-player entity in the Inspector.",
            this);
        return;
    }
    // The searcher keeps the transform it was given here, so after assigning another entity Init
    // must be called again; that call replaces the old searcher.
    entitySearcher.emplace(Engine::Ref<Engine::Transform>(entity->transform()));
}

void NPSearcherTester::GetDegree() {
    if (!entitySearcher) {
        Engine::Debug::LogError("NPSearcher has not been initialized. Please call the Init method first.",
                                this);
        return;
    }
    // Logs the magnitude alone, not pitch and yaw separately.
    Engine::Debug::Log(Engine::Format("Rotation difference in degrees: {0}",
                                      entitySearcher->GetRotationDifferenceInDegrees().magnitude),
                       this);
}
