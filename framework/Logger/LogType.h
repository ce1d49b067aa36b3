#pragma once

namespace Basalt {

// The filter numbers the framework logs under.
struct LogType {
    static inline int DefaultFilter = 90000;
    static inline int ExceptionFilter = 90001;
    static inline int AssetBundle = 10000;
    static inline int Resource = 10001;
};

}  // namespace Basalt
