#pragma once

#include <QDialog>
#include <QImage>
#include <QPushButton>

#include <functional>

namespace tavelin {

/// The camera's picture with a shutter and a cancel control, over the application's window. The
/// cancel control and the back key reject the dialog.
class Viewfinder final : public QDialog {
public:
    explicit Viewfinder(std::function<void()> onShutter);

    void showFrame(QImage frame);
    void setShutterEnabled(bool enabled) { shutter_.setEnabled(enabled); }
    /// Makes the shutter the control that starts a recording or, while one runs, ends it.
    void showRecording(bool running);

private:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

    QImage frame_;
    QPushButton shutter_{this};
    QPushButton cancel_{this};
};

} // namespace tavelin
