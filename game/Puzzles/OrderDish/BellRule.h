#pragma once
// The order dish's bell without a scene. Every handled ring counts; a ring with the ticket placed
// calls the cart and is the last one handled; a ring without it complains (when there is a line
// to say). Reaching the achievement's count unlocks it on that ring and on every ring after.
namespace Tarn::Puzzles::BellRule {

class Bell {
public:
    explicit Bell(int stepAchievement = 11) : m_step(stepAchievement) {}

    struct Ring {
        bool handled = false;  // false once the cart was called
        bool callsCart = false;
        bool complains = false;
        bool unlocks = false;
    };
    void Reset() {
        m_rings = 0;
        m_listening = true;
    }
    void PlaceTicket() { m_ticketPlaced = true; }
    Ring RingOnce(bool hasComplaint) {
        Ring r;
        if (!m_listening) return r;
        r.handled = true;
        if (m_ticketPlaced) {
            m_listening = false;
            r.callsCart = true;
        } else {
            r.complains = hasComplaint;
        }
        ++m_rings;
        r.unlocks = m_rings >= m_step;
        return r;
    }
    int rings() const { return m_rings; }
    bool ticketPlaced() const { return m_ticketPlaced; }
    bool listening() const { return m_listening; }
    void SetStep(int step) { m_step = step; }

private:
    int m_step = 11;
    int m_rings = 0;
    bool m_ticketPlaced = false;
    bool m_listening = true;
};

}  // namespace Tarn::Puzzles::BellRule
