/*
 * Lets GoogleTest print Qt values through PrintTo overloads, found by argument-dependent lookup
 * since they share Qt's global namespace.
 */
#pragma once

#include <QDebug>
#include <QRectF>
#include <QString>

#include <ostream>

// Readable failure messages for Qt's value types.

inline void PrintTo(const QString& value, std::ostream* out) {
    *out << (value.isNull() ? "null" : '"' + value.toStdString() + '"');
}
// A long value is cut to its first 400 bytes.
inline void PrintTo(const QByteArray& value, std::ostream* out) {
    *out << QDebug::toString(value.left(400)).toStdString();
}
inline void PrintTo(const QPointF& value, std::ostream* out) {
    *out << QDebug::toString(value).toStdString();
}
inline void PrintTo(const QRectF& value, std::ostream* out) {
    *out << QDebug::toString(value).toStdString();
}
