/*
 * Shows one message as a list row, with its frames chosen by read state and type and its subject
 * as the title.
 */
#include "screens/pages/MessageLinkItem.h"

#include "foundation/display/Obj.h"
#include "survey/records/MemberMessageViewModel.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {

namespace {

constexpr double importantType = 2;

} // namespace

void MessageLinkItem::setUp(const LinkData& linkData) {
    myLinkData = linkData;
    const auto message = linkData.dynamicData.as<MemberMessageViewModel>();

    gotoAndStop(message->ReadDateTime ? 2 : 1);
    // The code is compared as a number: 2 gives frame 2, anything else frame 1.
    getChildByName<MovieClip>("back_mc")->gotoAndStop(
        message->MemberMessageTypeCode.toDouble() == importantType ? 2 : 1);
    myTitle = Obj::findThisClass<TitleText>(this);
    myTitle->setUp(message->Subject, {.splitIfToLong = true});
}

} // namespace tavelin
