/*
 * Copies a row so that the copy can change alone, and renders a row as rich text with one colour
 * for each part.
 */
#include "game/Datatable/DatatableInfo.h"

#include "engine/core/Format.h"

namespace Tarn::Datatable {

DatatableInfo DatatableInfo::Clone() const {
    DatatableInfo copy = *this;
    // The member-wise copy still points at the source's array, so without a new one a write
    // through either row would show in both.
    if (BoolArray) copy.BoolArray = std::make_shared<std::vector<bool>>(*BoolArray);
    return copy;
}

std::string DatatableInfo::ToString() const {
    std::string text = "<color=#FF0000>" + Key + "</color> -";
    text += Engine::Format("  BoolValue : <color=#00FF00>{0}</color>", BoolValue);
    text += Engine::Format(", FloatValue : <color=#00FFFF>{0}</color>", FloatValue);
    if (!StringValue.empty()) text += ", StringValue : <color=#FF00FF>" + StringValue + "</color>";
    if (BoolArray && !BoolArray->empty()) {
        text += ", BoolArray : <color=#FFFF00>";
        // Elements of vector<bool> are proxies, hence the cast to a real bool.
        for (size_t i = 0; i < BoolArray->size(); ++i)
            text += (i ? ", " : "") + Engine::Format("{0}", static_cast<bool>((*BoolArray)[i]));
        text += "</color>";
    }
    return text;
}

}  // namespace Tarn::Datatable
