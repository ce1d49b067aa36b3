#pragma once
// A number on a label that rolls towards a target: by a constant step per frame (a fraction of
// the target, at least 1) or evenly over a given time, shown with prefix and postfix, zero-filled
// or with thousands grouping. OnComplete is raised once when a roll reaches its target.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "framework/Types/CultureInfo.h"

namespace Engine {
class Text;
}

namespace Basalt {

class RollingText : public Engine::MonoBehaviour {
public:
    static constexpr const char* THOUSANDIZE_PATTERN = "N0";

    void AddOnComplete(Engine::Action handler) { m_onComplete.Add(std::move(handler)); }
    // Removes one registration with the same identity.
    void RemoveOnComplete(const Engine::Action& handler) { m_onComplete.Remove(handler); }

    // Number, target and remaining time 0, and 0 shown.
    void Reset();
    // Shows `num` without touching the number or the target.
    void SetNumber(double num);
    // The Number property: read, the target truncated toward zero; written (SetNumberValue, as
    // SetNumber already names the display operation), number and target both.
    int Number() const;
    void SetNumberValue(double num);
    const std::string& Prefix() const { return m_prefix; }
    void SetPrefix(std::string p) { m_prefix = std::move(p); }
    const std::string& Postfix() const { return m_postfix; }
    void SetPostfix(std::string p) { m_postfix = std::move(p); }
    void ResetAndPlay(double num);
    // Rolls from the number shown at a constant step.
    void Play(double num);
    // Rolls from the number shown over `duration` seconds.
    void Play(double num, float duration);
    void SetCultureInfo(CultureInfo culture) { m_cultureInfo = std::move(culture); }
    double GetTargetNum() const { return m_targetNumber; }

    // Scene settings (content sets them by name).
    int m_numDigits = 0;
    double m_multiplier = 0.02;
    float m_precision = 0.0002f;
    std::string m_prefix;
    std::string m_postfix;
    bool m_thousandize = false;
    bool m_forceInt = true;
    bool m_constantInterval = true;

    void Start() override;
    void Update() override;

private:
    double GetInterval(float deltaTime) const;
    void UpdateNumber(double num, bool isEvent = false);
    std::string Thousandize(int value) const;
    std::string Thousandize(double value) const;
    bool Near(double a, double b) const;

    Engine::ListenerList<> m_onComplete{Engine::WalkRule::Snapshot};
    double m_number = 0;
    double m_targetNumber = 0;
    Engine::Ref<Engine::Text> m_text;
    double m_remainingDuration = 0;
    std::optional<CultureInfo> m_cultureInfo;
    bool m_completed = true;  // the current roll has raised OnComplete
};

}  // namespace Basalt
