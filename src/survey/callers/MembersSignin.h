#pragma once

#include "survey/records/SignInViewModel.h"
#include "survey/rest/CallerOf.h"

namespace tavelin {

/// Signs in. After a result, `data->Member` is what that reply alone said, and may be absent.
class MembersSignin final : public CallerOf<Ref<SignInViewModel>> {
public:
    explicit MembersSignin(bool offlineDataIsOK = true)
        : CallerOf("members/signin", make<SignInViewModel>(),
                   {.offlineDataIsOK = offlineDataIsOK}) {}

    void load(const QString& userName, const QString& passWord) {
        SignInViewModel request;
        request.Username = userName;
        request.Password = passWord;
        loadParam(request);
    }

private:
    Ref<RestFullJSONParser> read(const QByteArray& reply) override {
        // Or the ids of whoever signed in before would pass for those that a reply lacks.
        data->Member = make<MemberViewModel>();
        data->Username = data->Password = data->PicBinaryDataUId = QString();
        return CallerOf::read(reply);
    }
};

} // namespace tavelin
