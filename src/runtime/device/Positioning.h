#pragma once

#include "runtime/core/Callback.h"

#include <QVariantMap>

#include <memory>

namespace tavelin {

/// In degrees.
struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
};

/// Reports positions for as long as it lives.
class PositionSensor : public Object {
public:
    explicit PositionSensor(Callback<GeoPosition> onUpdate) : onUpdate_(std::move(onUpdate)) {}

    void report(GeoPosition position) const { onUpdate_(position); }

private:
    Callback<GeoPosition> onUpdate_;
};

/// The device's position service: `service<Positioning>()`. The caller sees to the permission.
class Positioning {
public:
    virtual ~Positioning() = default;

    /// On a device without positioning the sensor stays silent.
    virtual Ref<PositionSensor> startSensor(Callback<GeoPosition> onUpdate) = 0;

    static std::unique_ptr<Positioning> createDefault();
    /// Takes its positions from the Qt Positioning plugin of that name, such as "nmea".
    static std::unique_ptr<Positioning> fromPlugin(const QString& name,
                                                   const QVariantMap& parameters);
};

} // namespace tavelin
