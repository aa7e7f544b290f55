#pragma once

#include "widgets/popup/PopMenu.h"

namespace tavelin {

/// The application's dialog. The root places the symbol of this name at 0, 0, above everything
/// else; the static calls act on that one.
class PopMenu1 : public PopMenu {
public:
    static void popUp(const QString& title = {}, const std::optional<PopMenuContent>& content = {},
                      PopUpOptions options = {});
    static void close();
    static bool isOpen();
    static bool isExists();
    /// Of the content area's viewport; 0 without a dialog.
    static double contentWidth();
    static double contentHeight();
    static PopMenuDispatcher& popDispatcher();

    /// From now on a long content makes the dialog grow, as far as a page of that height reaches
    /// around the authored stage. A page height of 0 turns it off.
    static void makeHeightDynamic(double newStageHieght = 1024, double applicationStageSize = 1024);

    PopMenu1();

private:
    void growWithin(double pageTop, double pageBottom);
};

} // namespace tavelin
