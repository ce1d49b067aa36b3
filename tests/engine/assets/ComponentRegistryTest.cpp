#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Registration.h"

using namespace Engine;

namespace RegistryProbeFirst {
struct RegistryProbe : MonoBehaviour {
    static void Reflect(TypeBuilder<RegistryProbe>&) {}
};
inline const RegisterComponent<RegistryProbe> kProbeComponent;
}  // namespace RegistryProbeFirst

namespace RegistryProbeSecond {
struct RegistryProbe : MonoBehaviour {
    static void Reflect(TypeBuilder<RegistryProbe>&) {}
};
inline const RegisterComponent<RegistryProbe> kProbeComponent;
// Registered only once the test runs, after names were looked up.
struct LateProbe : MonoBehaviour {
    static void Reflect(TypeBuilder<LateProbe>&) {}
};
}  // namespace RegistryProbeSecond

// Content names a component by its full or its simple name; a full name wins, a simple name two
// types share finds the first registered, and a type registered after a lookup is found too.
TEST(ComponentRegistryTest, ContentFindsComponentsByFullOrSimpleName) {
    const ComponentEntry* first = FindComponentEntry(typeid(RegistryProbeFirst::RegistryProbe));
    const ComponentEntry* second = FindComponentEntry(typeid(RegistryProbeSecond::RegistryProbe));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const std::pair<std::string, const ComponentEntry*> cases[] = {
        {"RegistryProbeFirst::RegistryProbe", first},
        {"RegistryProbeSecond::RegistryProbe", second},
        {"RegistryProbe", first},
        {"NoSuchProbe", nullptr},
        {"", nullptr},
    };
    for (const auto& [name, entry] : cases) EXPECT_EQ(FindComponentEntry(name), entry) << name;

    EXPECT_EQ(FindComponentEntry("LateProbe"), nullptr);
    const RegisterComponent<RegistryProbeSecond::LateProbe> late;
    const ComponentEntry* lateEntry = FindComponentEntry(typeid(RegistryProbeSecond::LateProbe));
    ASSERT_NE(lateEntry, nullptr);
    EXPECT_EQ(FindComponentEntry("LateProbe"), lateEntry);
    EXPECT_EQ(FindComponentEntry("RegistryProbeSecond::LateProbe"), lateEntry);
}
