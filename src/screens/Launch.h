#pragma once

namespace tavelin {

class StageView;

/// Registers every library's classes and builds the application in its window.
StageView& launchTavelin();

} // namespace tavelin
