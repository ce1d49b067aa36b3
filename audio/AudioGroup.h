#pragma once
// Groups of sound keys as the audio setting lists them (the sheet names are authoring data).
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioData.h"
#include "audio/VoiceType.h"
#include "engine/reflection/TypeBuilder.h"

namespace Vix {

class AudioGroup {
public:
    virtual ~AudioGroup() = default;
    std::string SheetName;
    std::string AssetPath;
    std::vector<std::shared_ptr<AudioData>> Datas;
    static void Reflect(Engine::TypeBuilder<AudioGroup>& t);
};

// The music group: its entries are music entries (a plain entry becomes one).
class ExtendedAudioGroup : public AudioGroup {
public:
    std::string ExtendedSheetName;
    std::string ExtendedAssetPath;
    static void Reflect(Engine::TypeBuilder<ExtendedAudioGroup>& t);
    void OnAfterDeserialize();
};

class VoiceAudioGroup : public AudioGroup {
public:
    VoiceType voiceType = VoiceType::EN;
    static void Reflect(Engine::TypeBuilder<VoiceAudioGroup>& t);
};

// Which voice key speaks which text key.
struct LanguageVoicePair {
    std::string voiceAudioKey;
    std::string languageKey;
    static void Reflect(Engine::TypeBuilder<LanguageVoicePair>& t);
};

}  // namespace Vix
