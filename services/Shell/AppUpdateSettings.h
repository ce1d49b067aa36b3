/*
 * Holds the parts of the store addresses as data and joins them on request.
 */
#pragma once
// Where the update view sends the player: the two stores' product pages.
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace QuayDemo {

class AppUpdateSettings : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "AppUpdateSettings"; }
    std::string appStoreId;
    std::string appStoreBaseUrl = "https://apps.apple.com/app/id";
    std::string googlePlayBaseUrl = "https://play.google.com/store/apps/details?id=";

    std::string GetGooglePlayUrl() const;
    // Plain joining with no separator, so the base must end right where the id begins: id "123"
    // gives an address ending in "id123".
    std::string GetAppStoreUrl() const { return appStoreBaseUrl + appStoreId; }

    static void Reflect(Engine::TypeBuilder<AppUpdateSettings>& t);
};

// Being inline, this is one object however many sources include the header.
inline const Engine::AutoRegister<AppUpdateSettings> kAppUpdateSettingsType;

}  // namespace QuayDemo
