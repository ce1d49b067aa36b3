#pragma once
// Compile-time type names without namespace ("UpdateManager", "MonoSingleton<Main>" keeps its
// template arguments as written). A type may name itself with `static constexpr std::string_view
// kTypeName`, which wins.
#include <string_view>

namespace Engine {
namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
    std::string_view p = __PRETTY_FUNCTION__;
    // "... RawTypeName() [with T = ns::Type; std::string_view = ...]"
    auto start = p.find("T = ") + 4;
    auto end = p.find_first_of(";]", start);
    return p.substr(start, end - start);
}
constexpr std::string_view StripNamespace(std::string_view full) {
    // Drop everything up to the last "::" that is not inside template brackets.
    int depth = 0;
    size_t cut = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
            cut = i + 2;
    }
    return full.substr(cut);
}
template <class T>
concept NamesItself = requires {
    T::kTypeName;
};
}  // namespace detail

template <class T>
constexpr std::string_view FullTypeName() {
    return detail::RawTypeName<T>();
}

template <class T>
constexpr std::string_view TypeName() {
    if constexpr (detail::NamesItself<T>)
        return T::kTypeName;
    else
        return detail::StripNamespace(detail::RawTypeName<T>());
}

}  // namespace Engine
