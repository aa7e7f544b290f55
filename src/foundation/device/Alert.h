#pragma once

#include "runtime/core/Ref.h"

#include <QStringList>
#include <QVariant>

namespace tavelin {

class Stage;

/// The platform's one-button message box, and vibration.
class Alert {
public:
    template <class... Values>
    explicit Alert(const Values&... values) {
        show(values...);
    }

    /// Shows the values, joined by commas, on one line. Returns at once.
    template <class... Values>
    static void show(const Values&... values) {
        showText(QStringList{QVariant(values).toString()...}.join(','));
    }

    /// From now on `show` writes into a red text field over the whole stage and opens no box.
    static void setScreenDebugger(const Ref<Stage>& stage);

    static void vibratePuls();
    static void vibrate(quint32 duration = 1000);
    /// `patternArray` holds milliseconds, alternately on and off.
    static void vibrateDynamic(const QList<quint32>& patternArray);

private:
    static void showText(QString text);
};

} // namespace tavelin
