#pragma once

#include "runtime/text/TextFormat.h"

namespace tavelin {

class TextField;

/// Remembers the format that a text field had when it was first seen, until it leaves the stage.
class TextManager {
public:
    static TextManager addThis(TextField& tf);

    TextFormat format() const { return format_; }

private:
    explicit TextManager(TextFormat format) : format_(std::move(format)) {}

    TextFormat format_;
};

} // namespace tavelin
