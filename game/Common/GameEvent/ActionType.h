#pragma once
// What a flow message is about. The numbers are stored in content and saves; the gaps are unused.
#include <cstdint>

namespace Tarn::Common {

enum class ActionType : int32_t {
    Unknown = 0,
    Transfer = 50,
    NP_Click = 110,
    Talk = 130,
    Flag = 140,
    Layout = 150,
    OS_Lower = 201,
    OS_Middle = 202,
    OS_Upper = 203,
    Text_Show = 210,
    Puzzle = 250,
    Cinema = 300,
    Panorama_Enter_Walk = 350,
    Panorama_End = 352,
    Panorama_Enter_NormalFade = 354,
    Input_Lock = 450,
    BGM = 500,
    SFX = 502,
    LookAtNP = 801,
    LookAtNP_Immediately = 802,
    Preload_NextStep = 902,
    Preload_Cinema = 903,
    LetterBox_Common = 1000,
    LetterBox_Cinema = 1001,
    CameraIcon = 1020,
    ItemStorage = 1050,
    Overlay = 1070,
    Queue_BackCommand_Delay = 1100,
    Unlock_Achievement = 1200,
};

}  // namespace Tarn::Common
