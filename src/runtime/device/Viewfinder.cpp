#include "runtime/device/Viewfinder.h"

#include "runtime/core/Services.h"
#include "runtime/device/PlatformWords.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace tavelin {

namespace {

constexpr int margin = 16;
constexpr QSize buttonSize(220, 72);

// This stands in for the platform's own camera screen, so it is not part of the art.
constexpr auto buttonStyle = R"(
    QPushButton { font: bold 28px "Noto Sans Arabic UI"; color: white; background: transparent;
                  border: 2px solid white; border-radius: 16px; outline: none; padding: 0 24px; }
    QPushButton#shutter:enabled { color: black; background: white; }
    QPushButton:disabled { color: gray; border-color: gray; }
)";

} // namespace

Viewfinder::Viewfinder(std::function<void()> onShutter) {
    setModal(true);
    setAttribute(Qt::WA_QuitOnClose, false);
    const PlatformWords& words = service<PlatformWords>();
    setLayoutDirection(words.isRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    shutter_.setText(words.takePhotograph);
    cancel_.setText(words.cancel);
    setStyleSheet(buttonStyle);
    if (const QWidget* window = QApplication::activeWindow())
        setGeometry(window->geometry());
    else
        resize(1024, 768);

    shutter_.setObjectName("shutter");
    shutter_.setDefault(true);
    cancel_.setObjectName("cancel");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(margin, margin, margin, margin);
    row->setSpacing(2 * margin);
    row->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    for (QPushButton* button : {&cancel_, &shutter_}) {
        button->setFixedHeight(buttonSize.height());
        button->setMinimumWidth(buttonSize.width());
        row->addWidget(button);
    }

    connect(&cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(&shutter_, &QPushButton::clicked, this, [this, onShutter = std::move(onShutter)] {
        setShutterEnabled(false);
        onShutter();
    });
}

void Viewfinder::showRecording(bool running) {
    const PlatformWords& words = service<PlatformWords>();
    shutter_.setText(running ? words.stopRecording : words.startRecording);
}

void Viewfinder::showFrame(QImage frame) {
    frame_ = std::move(frame);
    update();
}

void Viewfinder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect area = rect().adjusted(0, 0, 0, -buttonSize.height() - 2 * margin);
    QRect picture({}, frame_.size().scaled(area.size(), Qt::KeepAspectRatio));
    picture.moveCenter(area.center());
    painter.drawImage(picture, frame_);
}

void Viewfinder::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Back)
        reject();
    else
        QDialog::keyPressEvent(event);
}

} // namespace tavelin
