#pragma once

#include <QString>

#include <algorithm>
#include <vector>

namespace tavelin {

/// Follows which characters of a text were typed since a moment, whatever the edits did elsewhere.
class TypedSince {
public:
    /// From now on, what the text holds counts as old.
    void restart(const QString& text) {
        text_ = text;
        typed_.assign(size_t(text.size()), false);
    }

    /// An edit made the text `text`: what stands between the parts it kept is typed.
    void follow(const QString& text) {
        const qsizetype shorter = std::min(text.size(), text_.size());
        qsizetype head = 0;
        while (head < shorter && text[head] == text_[head])
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head &&
               text[text.size() - 1 - tail] == text_[text_.size() - 1 - tail])
            ++tail;
        std::vector<bool> typed(typed_.begin(), typed_.begin() + head);
        typed.resize(size_t(text.size() - tail), true);
        typed.insert(typed.end(), typed_.end() - tail, typed_.end());
        typed_ = std::move(typed);
        text_ = text;
    }

    /// Whether every character of the text was typed since the restart.
    bool isAllTyped() const {
        return std::all_of(typed_.begin(), typed_.end(), [](bool typed) { return typed; });
    }

private:
    QString text_;
    std::vector<bool> typed_;
};

} // namespace tavelin
