/*
 * Holds one object cursor rule as seven plain strings, reachable through getters and setters in
 * code and through Reflect by name. Nothing here parses or checks the text, so an empty string is
 * simply stored.
 */
#pragma once
// Spreadsheet row of the cursor rules of objects (NPOs).
#include <string>

#include "engine/reflection/Reflection.h"
#include "framework/MasterData/MasterModel.h"

namespace Tarn::Masterdata {

class Cursor_NPOBase : public MasterModel {
public:
    // Returns a reference into the row, as the other getters do: it must not outlive the row, and
    // it shows the new text after a later SetKey.
    const std::string& Key() const { return key; }
    void SetKey(std::string value) { key = std::move(value); }
    const std::string& Target() const { return target; }
    void SetTarget(std::string value) { target = std::move(value); }
    const std::string& Flag() const { return flag; }
    void SetFlag(std::string value) { flag = std::move(value); }
    const std::string& Puzzle() const { return puzzle; }
    void SetPuzzle(std::string value) { puzzle = std::move(value); }
    const std::string& Display() const { return display; }
    void SetDisplay(std::string value) { display = std::move(value); }
    const std::string& Preview() const { return preview; }
    void SetPreview(std::string value) { preview = std::move(value); }
    const std::string& Note() const { return note; }
    void SetNote(std::string value) { note = std::move(value); }

    static void Reflect(Engine::TypeBuilder<Cursor_NPOBase>& t);

protected:
    std::string key;
    std::string target;
    std::string flag;
    std::string puzzle;
    std::string display;
    std::string preview;
    std::string note;
};

}  // namespace Tarn::Masterdata
