/*
 * Lists the base table's three text fields for reflection, each under its member name.
 */
#include "framework/MasterData/ArrayContainer.h"

void ArrayContainer<void>::Reflect(Engine::TypeBuilder<ArrayContainer>& t) {
    t.Field("SheetName", &ArrayContainer::SheetName);
    t.Field("WorksheetName", &ArrayContainer::WorksheetName);
    t.Field("CsvPath", &ArrayContainer::CsvPath);
}
