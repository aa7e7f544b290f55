#pragma once

#include <QString>

#include <vector>

namespace tavelin {

/// A set of characters, written like "0-9.+\-": a hyphen makes a range, a backslash makes the next
/// character literal, and each "^" switches between allowing and excluding what follows. An empty
/// text allows everything.
class AllowedCharacters {
public:
    explicit AllowedCharacters(const QString& syntax);

    bool contains(char32_t code) const;

private:
    struct Range {
        char32_t first;
        char32_t last;
        bool allowed;
    };

    std::vector<Range> ranges_;
    bool allowsTheRest_;
};

} // namespace tavelin
