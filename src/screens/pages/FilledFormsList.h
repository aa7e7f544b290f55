#pragma once

#include <optional>
#include <vector>

namespace tavelin {

class MovieClip;

/// Fills the list and the counters `completed_mc` and `canseled_mc` that lie anywhere in `page`
/// with the filled forms of those todos, or of all. A tap on a row does nothing.
void showFilledForms(MovieClip& page, const std::optional<std::vector<int>>& includes = {});

} // namespace tavelin
