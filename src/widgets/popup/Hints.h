#pragma once

#include "runtime/core/Callback.h"
#include "widgets/popup/PopMenuContent.h"
#include "widgets/popup/PopMenuEvent.h"

namespace tavelin {

struct HintOptions {
    /// There is a back button.
    bool canselable = true;
    /// Milliseconds until the message closes by itself: -1 for the usual time, 0 for never.
    qint64 delyTime = -1;
    Ref<DisplayObject> displayObject;
    QString title;
    /// Runs once, whether the button or the time closes the message.
    Callback<> onClose;
    int backButtonFrame = 1;
};

struct AskOptions {
    Ref<DisplayObject> innerDisplayObject;
    Callback<> OnNotAccepted;
    int ButtonFrameYes = 1;
    int ButtonFrameNo = 1;
    /// Above 0, there is a text field, whose value the pick carries under its label.
    int descriptionFieldLines = 0;
    QString extraDesctiptionLabel = QStringLiteral("توضیح:");
    QString defaultExtraDescription;
    KeyboardKind extraDescriptionKeyboard = KeyboardKind::Default;
};

struct GetTextOptions {
    Callback<PopMenuEvent&> OnNotAccepted;
    KeyboardKind keyboardType = KeyboardKind::Default;
    bool isPassword = false;
    Ref<DisplayObject> innerDisplayObject;
    int ButtonFrameYes = 1;
    int ButtonFrameNo = 1;
    QString defaultTextOnField;
};

struct SelectorOptions {
    /// With it there is a search field; it gets the text typed there.
    Callback<const QString&> onSearchButton;
    /// The looks of text entries: in the first two positions, and from the third on.
    int defButtonFrame = 1;
    int itemFrame = 2;
    Callback<> onBackFUnction;
    int backButtonFrame = 1;
    bool addBackButton = true;
};

/// The everyday dialogs, on PopMenu1. Each replaces whatever dialog shows.
class Hints {
public:
    /// The ids of the language's texts.
    struct Settings {
        QString id_no_internet = "no_internet";
        QString id_yes = "yes";
        QString id_submit = "id_submit";
        QString id_back = "back";
        QString id_please_wait = "please_wait";
        QString id_search = "search";
        QString id_no = "no";
        QString id_no_matches_found = "no_matches_found";
    };
    static Settings& settings();

    static constexpr qint64 showTimer = 3000;

    static void show(const QString& str, const HintOptions& options = {});
    static void noInternet(const Callback<>& onClosed = nullptr);
    /// Stays until it is answered; the back key and a tap beside it answer no.
    static void ask(const QString& title, const QString& question,
                    const Callback<PopMenuEvent&>& onDone, const AskOptions& options = {});
    /// The pick carries the typed text under `tagLable`.
    static void getText(const QString& title, const QString& question, const QString& tagLable,
                        const Callback<PopMenuEvent&>& onDone, const GetTextOptions& options = {});
    /// Has a back button when there is a call-back, and otherwise closes after 40 seconds.
    static void pleaseWait(const Callback<PopMenuEvent&>& onClosed = nullptr);
    /// An item titled with the back or the search text counts as that button.
    static void selector(const QString& title, const QString& text,
                         const std::vector<PopButtonEntry>& buttonsList,
                         const Callback<PopMenuEvent&>& onButtonSelected,
                         const SelectorOptions& options = {});

    static void hide();
    static bool isOpen();
    /// What `pleaseWait` shows below its text.
    static void setPreLoader(Ref<DisplayObject> preLoaderMC);
    /// Raises a TextMessage when the language lacks the submit text.
    static void controlLanguages();
};

} // namespace tavelin
