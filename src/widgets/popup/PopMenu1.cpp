/*
 * Directs the static calls to the PopMenu1 built last and, when a page height is set, lets long
 * content stretch the dialog beyond the authored stage. `popUp` first lays the dialog out in the
 * usual way; `growWithin` then measures what does not fit and makes room above and below.
 */
#include "widgets/popup/PopMenu1.h"

#include "runtime/core/Services.h"

namespace tavelin {

namespace {

struct MainDialog {
    Weak<PopMenu1> dialog;
    double pageHeight = 0;
    double stageHeight = 1024;
};

Weak<PopMenu1>& dialog() {
    return service<MainDialog>().dialog;
}

} // namespace

PopMenu1::PopMenu1() {
    dialog() = this;
}

void PopMenu1::popUp(const QString& title, const std::optional<PopMenuContent>& content,
                     PopUpOptions options) {
    // The growth of the last showing would otherwise count in the new layout.
    dialog()->myContent()->localHeight(0);
    dialog()->popUp2(title, content, std::move(options));
    if (const auto& sizes = service<MainDialog>(); sizes.pageHeight != 0) {
        // A page of 1200 around a stage of 1024 reaches from -88 to 1112.
        const double beyondStage = (sizes.pageHeight - sizes.stageHeight) / 2;
        dialog()->growWithin(-beyondStage, sizes.stageHeight + beyondStage);
    }
}

void PopMenu1::growWithin(double pageTop, double pageBottom) {
    PopMenuContenDisplay& area = *myContent();
    const double excess = area.laidOutHeight() - area.height0();
    if (excess <= 0)
        return;
    // Undoes the centring, so that the free room is measured from the authored place.
    shift(0);
    const double viewportBottom = area.localToGlobal(area.getRectArea().bottomLeft()).y();
    const double up = std::clamp(titleBounds().top() - pageTop, 0.0, excess);
    const double down = std::clamp(pageBottom - viewportBottom, 0.0, excess);
    // Title, panel and content rise as one, so the next showing finds nothing to put back.
    shift(-up);
    area.localHeight(up + down);
    // Comes after the new local height, which the new viewport includes; `fitPanel` then raises
    // the panel's limit by the same amount.
    area.updateScrollheight();
    fitPanel(up + down);
}

void PopMenu1::close() {
    if (isExists())
        dialog()->dismiss();
}

bool PopMenu1::isOpen() {
    return isExists() && dialog()->show();
}

bool PopMenu1::isExists() {
    return bool(dialog());
}

double PopMenu1::contentWidth() {
    return isExists() ? dialog()->getContentWidth() : 0;
}

double PopMenu1::contentHeight() {
    return isExists() ? dialog()->getContentHeight() : 0;
}

PopMenuDispatcher& PopMenu1::popDispatcher() {
    return dialog()->dispatcher();
}

void PopMenu1::makeHeightDynamic(double newStageHieght, double applicationStageSize) {
    service<MainDialog>().pageHeight = newStageHieght;
    service<MainDialog>().stageHeight = applicationStageSize;
}

} // namespace tavelin
