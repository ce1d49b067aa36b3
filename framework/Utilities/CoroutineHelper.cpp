#include "framework/Utilities/CoroutineHelper.h"

namespace Basalt::CoroutineHelper {

Engine::Routine Delay(float time, std::function<void()> action) {
    co_await Engine::WaitForSeconds{time};
    if (action) action();
}

Engine::Routine Chain(Engine::MonoBehaviour* instance, std::vector<Engine::Routine> actions) {
    Engine::Ref<Engine::MonoBehaviour> host(instance);
    for (auto& r : actions) {
        if (!host) co_return;
        Engine::Coroutine c = host->StartCoroutine(std::move(r));
        co_await c;
    }
}

Engine::Routine Do(std::function<void()> action) {
    if (action) action();
    co_await Engine::NextFrame{};
}

Engine::Routine InternalRoutine(Engine::Routine enumerator,
                                std::function<void(std::exception_ptr)> onFinished) {
    std::exception_ptr error;
    try {
        co_await std::move(enumerator);
    } catch (...) {
        error = std::current_exception();
    }
    if (onFinished) onFinished(error);
}

Engine::Coroutine SafeCoroutine(Engine::MonoBehaviour* monoBehaviour, Engine::Routine enumerator,
                                std::function<void(std::exception_ptr)> onFinished) {
    auto completion = [onFinished](std::exception_ptr error) {
        if (onFinished) onFinished(error);
        if (error) std::rethrow_exception(error);
    };
    return monoBehaviour->StartCoroutine(InternalRoutine(std::move(enumerator), completion));
}

}  // namespace Basalt::CoroutineHelper
