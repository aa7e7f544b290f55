/*
 * Turns Qt's position updates into reports to a listener. Positioning picks the source, either the
 * default one or a named plugin's, and hands it to a new sensor, which owns it and starts it at
 * once. Updates are queued, checked and then reported inside an event loop turn.
 */
#include "runtime/device/Positioning.h"

#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"

#include <QGeoPositionInfoSource>

namespace tavelin {

namespace {

class QtPositionSensor final : public PositionSensor {
public:
    QtPositionSensor(std::unique_ptr<QGeoPositionInfoSource> source, Callback<GeoPosition> onUpdate)
        : PositionSensor(std::move(onUpdate)), source_(std::move(source)) {
        // Without a source the sensor still exists but never reports, so the caller needs no
        // special case.
        if (!source_) {
            Log::debug("This device has no position source");
            return;
        }
        // Queued, so that a listener may drop the sensor while Qt is not inside it.
        QObject::connect(
            source_.get(), &QGeoPositionInfoSource::positionUpdated, &receiver_,
            [this](const QGeoPositionInfo& fix) {
                // An update without a valid coordinate is dropped rather than reported as a place.
                if (const QGeoCoordinate place = fix.coordinate(); place.isValid())
                    EventLoop::turn([&] { report({place.latitude(), place.longitude()}); });
            },
            Qt::QueuedConnection);
        source_->startUpdates();
    }

private:
    std::unique_ptr<QGeoPositionInfoSource> source_;
    // Declared last and so destroyed first, which cuts the connection and discards queued updates
    // before the source goes.
    QObject receiver_;
};

class QtPositioning final : public Positioning {
public:
    QtPositioning(QString plugin, QVariantMap parameters)
        : plugin_(std::move(plugin)), parameters_(std::move(parameters)) {}

    Ref<PositionSensor> startSensor(Callback<GeoPosition> onUpdate) override {
        std::unique_ptr<QGeoPositionInfoSource> source(
            plugin_.isEmpty()
                ? QGeoPositionInfoSource::createDefaultSource(nullptr)
                : QGeoPositionInfoSource::createSource(plugin_, parameters_, nullptr));
        return make<QtPositionSensor>(std::move(source), std::move(onUpdate));
    }

private:
    QString plugin_;
    QVariantMap parameters_;
};

} // namespace

std::unique_ptr<Positioning> Positioning::createDefault() {
    // An empty name makes startSensor choose the default source.
    return fromPlugin({}, {});
}

std::unique_ptr<Positioning> Positioning::fromPlugin(const QString& name,
                                                     const QVariantMap& parameters) {
    return std::make_unique<QtPositioning>(name, parameters);
}

} // namespace tavelin
