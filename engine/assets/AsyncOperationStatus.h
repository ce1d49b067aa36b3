#pragma once
// How an asynchronous load ended: still running (None), with a result, or with an error.
namespace Engine {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

}  // namespace Engine
