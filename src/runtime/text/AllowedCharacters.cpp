/*
 * Turns the syntax into ranges marked as allowed or excluded and searches them from the last to
 * the first, so a later range overrides an earlier one.
 */
#include "runtime/text/AllowedCharacters.h"

namespace tavelin {

// A leading "^" starts from the full set: "^a-c" allows everything except a, b and c.
AllowedCharacters::AllowedCharacters(const QString& syntax)
    : allowsTheRest_(syntax.isEmpty() || syntax.startsWith(u'^')) {
    const std::u32string codes = syntax.toStdU32String();
    size_t at = 0;
    const auto take = [&] {
        at += codes[at] == U'\\' && at + 1 < codes.size() ? 1 : 0;
        return codes[at++];
    };
    for (bool allowed = true; at < codes.size();) {
        if (codes[at] == U'^') {
            allowed = !allowed;
            ++at;
            continue;
        }
        const char32_t first = take();
        // A hyphen at the very end has no partner and stands for itself.
        const bool isRange = at + 1 < codes.size() && codes[at] == U'-';
        at += isRange ? 1 : 0;
        ranges_.push_back({first, isRange ? take() : first, allowed});
    }
}

bool AllowedCharacters::contains(char32_t code) const {
    for (auto range = ranges_.rbegin(); range != ranges_.rend(); ++range) {
        if (code >= range->first && code <= range->last)
            return range->allowed;
    }
    return allowsTheRest_;
}

} // namespace tavelin
