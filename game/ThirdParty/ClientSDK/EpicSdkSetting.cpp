#include "game/ThirdParty/ClientSDK/EpicSdkSetting.h"

#include "engine/reflection/Registration.h"
