#pragma once

#include "widgets/popup/PopMenu.h"

namespace tavelin {

/// A second dialog, for an application that places one.
class PopMenu2 : public PopMenu {
public:
    static void popUp(const QString& title = {}, const std::optional<PopMenuContent>& content = {},
                      PopUpOptions options = {});
    static void close();
    static bool isOpen();
    static PopMenuDispatcher& popDispatcher();

    PopMenu2();
};

} // namespace tavelin
