/*
 * Instantiates the type registration of ScriptableRendererData in this one place.
 */
#include "engine/render/ScriptableRendererData.h"

#include "engine/reflection/Registration.h"
#include "engine/render/ScriptableRenderer.h"

template struct Engine::AutoRegister<Engine::ScriptableRendererData>;
