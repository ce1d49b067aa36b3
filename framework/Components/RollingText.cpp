/*
 * Moves a held number towards a target in Update and writes it to the label as formatted text.
 * Play only sets the target and the mode; Update takes the step from GetInterval, moves and clamps
 * the number, and UpdateNumber reports the end of the roll and shows the value. m_constantInterval
 * chooses between a step per frame and one worked out from the time left, and m_completed keeps a
 * roll from reporting twice.
 */
#include "framework/Components/RollingText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Basalt {

namespace {
// Fixed-point text with `decimals` digits, halves away from zero (the runtime's "f0"/"f1").
std::string Fixed(double v, int decimals, const CultureInfo& c) {
    double scale = decimals == 0 ? 1 : 10;
    double r = std::round(v * scale) / scale;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::abs(r));
    std::string s = buf;
    if (auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, c.numberDecimalSeparator);
    // The sign comes from the rounded value, so -0.04 with one decimal shows as 0.0, not -0.0.
    return r < 0 ? c.negativeSign + s : s;
}
}  // namespace

void RollingText::Start() {
    m_text = GetComponent<Engine::Text>();
}

bool RollingText::Near(double a, double b) const {
    return std::abs(a - b) < static_cast<double>(m_precision);
}

void RollingText::Reset() {
    m_number = 0;
    m_targetNumber = 0;
    m_remainingDuration = 0;
    m_completed = true;
    SetNumber(0.0);
}

int RollingText::Number() const {
    double t = std::trunc(m_targetNumber);
    // Cut to the int range first, because casting a double outside it is undefined.
    if (t >= 2147483647.0) return 2147483647;
    if (t <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(t);
}

void RollingText::SetNumberValue(double num) {
    m_number = num;
    m_targetNumber = num;
    SetNumber(num);
}

void RollingText::ResetAndPlay(double num) {
    Reset();
    Play(num);
}

void RollingText::Play(double num) {
    m_constantInterval = true;
    m_targetNumber = num;
    m_completed = false;
}

void RollingText::Play(double num, float duration) {
    m_constantInterval = false;
    m_targetNumber = num;
    m_remainingDuration = duration;
    m_completed = false;
}

double RollingText::GetInterval(float deltaTime) const {
    if (!m_constantInterval) {
        if (m_remainingDuration <= 0) return 0;
        // Distance left over time left keeps the pace even: from 0 to 100 in 2 s with 0.5 s
        // frames, 100 / 2 x 0.5 = 25, then 75 / 1.5 x 0.5 = 25.
        return (m_targetNumber - m_number) / m_remainingDuration * deltaTime;
    }
    // With m_multiplier at 0.02, a target of 1000 moves 20 a frame; a target of 20 gives 0.4,
    // which m_forceInt rounds to 0 and the check below raises to 1. A target of 0 also steps by 1.
    double step = std::abs(m_targetNumber * m_multiplier);
    if (m_forceInt) step = std::nearbyint(step);  // halves to even
    if (step < static_cast<double>(m_precision)) step = 1;
    return m_targetNumber >= m_number ? step : -step;
}

void RollingText::Update() {
    float dt = Engine::Time::deltaTime();
    if (!m_constantInterval && m_remainingDuration <= 0) return;  // a timed roll that ended stays idle
    // Taken before the time is reduced, as it divides by the time left at the start of the frame.
    double step = GetInterval(dt);
    if (!m_constantInterval) {
        m_remainingDuration -= dt;
        if (m_remainingDuration <= 0) {
            m_remainingDuration = 0;
            m_number = m_targetNumber;
            UpdateNumber(m_targetNumber, true);
            return;
        }
    }
    if (Near(m_number, m_targetNumber)) return;
    bool up = m_targetNumber > m_number;
    m_number += step;
    // An overshoot is cut back to the target: 990 plus 20 becomes 1000, not 1010.
    if ((up && m_number > m_targetNumber) || (!up && m_number < m_targetNumber)) m_number = m_targetNumber;
    UpdateNumber(m_number, true);
}

void RollingText::UpdateNumber(double num, bool isEvent) {
    if (isEvent && Near(num, m_targetNumber) && !m_completed) {
        // Once per roll: a timed roll that lands a frame early does not report again at its end.
        m_completed = true;
        // The flag is set before the listeners run, so one that calls Play can clear it for a new
        // roll.
        m_onComplete.Invoke();
    }
    SetNumber(num);
}

std::string RollingText::Thousandize(int value) const {
    const CultureInfo& c = m_cultureInfo ? *m_cultureInfo : CultureInfo::CurrentCulture();
    std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // For 1234567 (n = 7) a separator goes in before indexes 1 and 4, giving 1,234,567 with a
        // comma.
        if (i > 0 && (n - i) % 3 == 0) out += c.numberGroupSeparator;
        out.push_back(digits[static_cast<size_t>(i)]);
    }
    return value < 0 ? c.negativeSign + out : out;
}

std::string RollingText::Thousandize(double value) const {
    double r = std::nearbyint(value);
    if (r >= 2147483647.0) r = 2147483647.0;
    if (r <= -2147483648.0) r = -2147483648.0;
    return Thousandize(static_cast<int>(r));
}

void RollingText::SetNumber(double num) {
    std::string body;
    if (m_thousandize) {
        body = Thousandize(num);
    } else {
        body = Fixed(num, m_forceInt ? 0 : 1, CultureInfo::CurrentCulture());
        if (m_numDigits > 0 && static_cast<int>(body.size()) < m_numDigits)
            body.insert(0, static_cast<size_t>(m_numDigits) - body.size(), '0');
    }
    if (!m_text) m_text = GetComponent<Engine::Text>();
    if (Engine::Text* t = m_text.get()) t->SetText(m_prefix + body + m_postfix);
}

}  // namespace Basalt
