#pragma once
// The text tables were (re)loaded; language-bound labels refresh on it.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Languages {

class LanguageEvent : public Tarn::Utilities::ClassEvent {};

}  // namespace Tarn::Languages
