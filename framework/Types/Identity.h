#pragma once
// The base of typed identifiers: a concrete id type derives directly from Identity<T> and is
// final, so that ids of different kinds are told apart although their values share a type.
//
//   class ItemId final : public Basalt::Identity<std::string> {
//   public:
//       explicit ItemId(std::string id) : Identity(std::move(id)) {}
//   };
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Format.h"

#if defined(__GNUC__) && !defined(__clang__)
#include <tr2/type_traits>
#endif

namespace Basalt {

template <class T>
class Identity {
public:
    using IdType = T;
    virtual ~Identity() = default;

    const T& Id() const { return m_id; }

    // Same concrete type and equal ids.
    bool Equals(const Identity& other) const { return typeid(*this) == typeid(other) && m_id == other.m_id; }
    // Equal ids whatever the concrete types (the untyped form of equality).
    bool EqualsObject(const Identity& other) const { return m_id == other.m_id; }
    friend bool operator==(const Identity& left, const Identity& right) { return left.Equals(right); }

    size_t GetHashCode() const { return std::hash<T>{}(m_id); }
    std::string ToString() const { return Engine::Format("{0}", m_id); }

protected:
    explicit Identity(T id) : m_id(std::move(id)) {}
    Identity(const Identity&) = default;
    Identity& operator=(const Identity&) = default;

private:
    T m_id;
};

// Equality over identifiers that may be missing: two missing are equal, one missing is not.
template <class T>
bool IdentityEquals(const Identity<T>* left, const Identity<T>* right) {
    if (!left || !right) return left == right;
    return left->Equals(*right);
}

namespace detail {
template <class D, class B>
constexpr bool HasDirectBase() {
#if defined(__GNUC__) && !defined(__clang__)
    return []<class... Bs>(std::tr2::__reflection_typelist<Bs...>) {
        return (std::is_same_v<B, Bs> || ...);
    }(typename std::tr2::direct_bases<D>::type{});
#else
    return std::is_base_of_v<B, D>;
#endif
}
}  // namespace detail

// A concrete identifier type the serialiser accepts: final, derived directly from Identity<T>
// and constructible from its id.
template <class D>
concept IdentityType = requires {
    typename D::IdType;
}
&&std::derived_from<D, Identity<typename D::IdType>>&& std::is_final_v<D>&&
    std::constructible_from<D, typename D::IdType>&&
    detail::HasDirectBase<D, Identity<typename D::IdType>>();

}  // namespace Basalt

template <Basalt::IdentityType D>
struct std::hash<D> {
    size_t operator()(const D& id) const { return id.GetHashCode(); }
};
