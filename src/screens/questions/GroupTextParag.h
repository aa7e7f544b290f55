#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

class TextParag;

/// The heading of a sub-question. Its art holds a paragraph and may hold `devider_mc`, which the
/// first heading hides.
class GroupTextParag final : public MovieClip {
public:
    explicit GroupTextParag(int paragIndex = 0);

    void setText(const QString& value);
    void setWidth(double width) override;
    /// That of the paragraph.
    double height() const override;

private:
    Ref<DisplayObject> divider_;
    Ref<TextParag> paragraph_;
};

} // namespace tavelin
