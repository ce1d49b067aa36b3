#pragma once
// Turns a page-curl book to a target paper one page at a time, on the frame loop: the first
// turn on the second update, each next one about a turn's time after the one before, so turns
// never overlap; the curve sets the pace of each page of a long run. The book is not
// interactable meanwhile.
#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PageCurlBook.h"

class AutoFlip_Tarn : public Engine::MonoBehaviour {
public:
    // 0: forward, the right page turning over to the left; 1: backward.
    int Mode = 0;
    bool flippingStarted = false;
    bool isPageFlipping = false;
    float elapsedTime = 0;
    float nextPageCountDown = 0;
    bool isBookInteractable = true;
    int targetPaper = 0;
    Engine::Ref<Engine::PageCurlBook> ControledBook;
    Engine::AnimationCurve m_curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float PageFilpTime = 1;
    int m_filpCurrentPapers = 0;
    int m_filpTotalPapers = 0;
    std::function<void()> FinalPageEvent;
    std::function<void()> CompleteEvent;

    int Papers() const;

    void Init();
    void StartFlipping(int target, std::function<void()> finalPage, std::function<void()> complete);
    void FlipRightPage();
    void FlipLeftPage();

    void Awake() override { Init(); }
    void Update() override;

    static void Reflect(Engine::TypeBuilder<AutoFlip_Tarn>& t);

private:
    bool m_isInit = false;
};
