/*
 * Maps the user's name and password and a nested member record to one JSON object, so the same
 * type can be written and read.
 */
#pragma once

#include "foundation/json/Record.h"
#include "survey/records/MemberViewModel.h"

namespace tavelin {

/// The sign-in request, and its reply.
struct SignInViewModel final : Record {
    QString Username;
    QString Password;
    QString PicBinaryDataUId;
    // Starts as a default record rather than null.
    Ref<MemberViewModel> Member = make<MemberViewModel>();

    Fields fields() const override {
        using R = SignInViewModel;
        static constexpr JsonField table[] = {
            field<&R::Username>("Username"),
            field<&R::Password>("Password"),
            field<&R::PicBinaryDataUId>("PicBinaryDataUId"),
            field<&R::Member>("Member"),
        };
        return table;
    }
};

} // namespace tavelin
