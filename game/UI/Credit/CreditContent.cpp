/*
 * Writes one credits entry into its row's labels and registers both the row and the entry type for
 * reflection.
 */
#include "game/UI/Credit/CreditContent.h"

#include "engine/reflection/Registration.h"
#include "engine/ui/Text.h"

namespace Tarn::UI {

// Each label is optional: a row without a title still gets its member text. Index is not
// displayed.
void CreditContent::SetText(const CreditInfo& info) {
    if (Engine::Text* title = m_title.get()) title->SetText(info.Title);
    if (Engine::Text* member = m_member.get()) member->SetText(info.Member);
}

void CreditContent::Reflect(Engine::TypeBuilder<CreditContent>& t) {
    t.Field("m_title", &CreditContent::m_title);
    t.Field("m_member", &CreditContent::m_member);
}

void CreditInfo::Reflect(Engine::TypeBuilder<CreditInfo>& t) {
    t.Field("Index", &CreditInfo::Index);
    t.Field("Title", &CreditInfo::Title);
    t.Field("Member", &CreditInfo::Member);
}

namespace {
const Engine::RegisterComponent<CreditContent> kCreditContentComponent;
}  // namespace

}  // namespace Tarn::UI
