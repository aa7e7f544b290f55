/*
 * Shows notices one after another in a single message box. `show` puts a text in the queue and
 * `showNext` moves the front one into the box if that is free; closing the box calls `showNext`
 * again, until the queue is empty.
 */
#include "runtime/device/SystemAlert.h"

#include "runtime/core/Services.h"
#include "runtime/device/PlatformWords.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <deque>

namespace tavelin {

namespace {

/// One box, which shows the waiting texts in turn.
class QtSystemAlert final : public SystemAlert {
public:
    QtSystemAlert() {
        box_.setTextFormat(Qt::PlainText);
        box_.setStandardButtons(QMessageBox::Ok);
        box_.setWindowModality(Qt::ApplicationModal);
        // Otherwise closing the box could end the application when no other window is open.
        box_.setAttribute(Qt::WA_QuitOnClose, false);
        // Queued, so that the box is reopened only after it has finished closing.
        QObject::connect(
            &box_, &QDialog::finished, &box_, [this] { showNext(); }, Qt::QueuedConnection);
    }

    void show(const QString& text) override {
        // A notice that is repeated at every activation must not pile up behind its own box.
        const bool shown = box_.isVisible() && box_.text() == text;
        // Show A, A and B in a row: the first A opens the box, the second is dropped and B waits.
        // Once A has been closed, it may be shown again.
        if (!shown && std::find(waiting_.begin(), waiting_.end(), text) == waiting_.end())
            waiting_.push_back(text);
        showNext();
    }

private:
    void showNext() {
        if (box_.isVisible() || waiting_.empty())
            return;
        const PlatformWords& words = service<PlatformWords>();
        box_.button(QMessageBox::Ok)->setText(words.ok);
        box_.setLayoutDirection(words.isRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        box_.setText(waiting_.front());
        waiting_.pop_front();
        box_.show();
    }

    std::deque<QString> waiting_;
    QMessageBox box_;
};

} // namespace

std::unique_ptr<SystemAlert> SystemAlert::createDefault() {
    return std::make_unique<QtSystemAlert>();
}

} // namespace tavelin
