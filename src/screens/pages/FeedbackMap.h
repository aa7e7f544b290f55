#pragma once

#include "screens/pages/TodoPage.h"

namespace tavelin {

class FilesBinaryData;

/// The selected todo's map, with pinch zoom. The page stays busy until a map arrives, and says so
/// when the todo has none.
class FeedbackMap final : public TodoPage {
public:
    void setUp(const PageData& pageData) override;

private:
    void showMap();
    void showNoMap();

    Ref<FilesBinaryData> caller_;
};

} // namespace tavelin
