/*
 * Searches the override lists for a pair of views or a pair of actions, falling back to the
 * default key.
 */
#include "game/Transitions/TransitionSetting.h"

#include "game/GameFlow/GameFlowAction.h"
#include "game/View/View.h"

namespace Tarn {

bool TransitionSetting::SearchViewOverride(const View* from, const View* to, std::string& key) const {
    // Written before the search, so on a false result `key` holds the default and not the caller's
    // earlier value.
    key = defaultTransitionKey;
    for (const ViewOverrideSetup& row : viewOverrides) {
        if (!SameView(row.from.get(), from)) continue;
        // The first full match in list order wins: with rows A to B "x" and A to B "y", the result
        // is "x". A row matching only `from` does not stop the search.
        if (SameView(row.to.get(), to)) {
            key = row.transitionKey;
            return true;
        }
    }
    return false;
}

bool TransitionSetting::SearchFlowOverrider(const GameFlow::GameFlowAction& from,
                                            const GameFlow::GameFlowAction& to, std::string& key) const {
    key = defaultTransitionKey;
    for (const FlowOverrideSetup& row : flowOverrides) {
        if (!row.from.CompareToFlowAction(from)) continue;
        if (row.to.CompareToFlowAction(to)) {
            key = row.transitionKey;
            return true;
        }
    }
    return false;
}

}  // namespace Tarn
