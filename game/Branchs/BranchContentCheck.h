#pragma once
// The load-time check of a branch's cross references: every key the flow graph, the talks, the
// transfers and the cinemas name is looked up in the table it belongs to (points, close-ups,
// panoramas, puzzles, items, flags, talks, transfers, cinemas, texts). A key no table defines
// would stop the game where it is used; here it is one error line naming the node or row, the
// place and the key, while nothing has been played yet.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarn::Branchs {

class BranchInfo;

// Whether the text table has the key.
using TextLookup = std::function<bool(std::string_view key)>;

// The error lines for the branch, in table order (flow graph, talks, transfers, cinemas); empty
// when every key is found. A table the branch lacks finds no key. Without a text lookup, text
// keys are not checked.
std::vector<std::string> CheckBranchContent(BranchInfo& branch, const TextLookup& hasText);

// The check over the loaded text table, each line logged as an error. Returns the number of
// lines.
size_t ReportBranchContent(BranchInfo& branch);

}  // namespace Tarn::Branchs
