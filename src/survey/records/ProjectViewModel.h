#pragma once

#include "content/pages/LinkData.h"
#include "foundation/json/Record.h"

namespace tavelin {

/// A survey project.
struct ProjectViewModel final : Record {
    int Id = 0;
    QString Title;
    QString Description;
    bool IsLocationRequired = false;
    std::optional<Date> SubmissionDateTime;
    bool IsEnabled = false;
    int FeedbackFormRatio = 0;
    int SamplingType = 0;

    /// A link that carries only this record.
    LinkData linkData() { return LinkData().createLinkFor(QStringLiteral(""), this); }

    Fields fields() const override {
        using R = ProjectViewModel;
        static constexpr JsonField table[] = {
            field<&R::Id>("Id"),
            field<&R::Title>("Title"),
            field<&R::Description>("Description"),
            field<&R::IsLocationRequired>("IsLocationRequired"),
            field<&R::SubmissionDateTime>("SubmissionDateTime"),
            field<&R::IsEnabled>("IsEnabled"),
            field<&R::FeedbackFormRatio>("FeedbackFormRatio"),
            field<&R::SamplingType>("SamplingType"),
        };
        return table;
    }
};

} // namespace tavelin
