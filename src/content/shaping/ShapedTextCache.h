#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Timer.h"

#include <QVariantMap>

#include <optional>

namespace tavelin {

/// Finished texts by their id, kept from run to run in a named store. New entries are gathered and
/// written together: after a while, at deactivation and at exit. A failed write costs nothing but
/// shaping again.
class ShapedTextCache : public Object {
public:
    explicit ShapedTextCache(QString storeName);

    const QString& storeName() const { return storeName_; }

    /// Ids can collide, so an entry counts only when it was made from `source`: the text and all
    /// else that decided the result.
    std::optional<QString> find(const QString& id, const QString& source) const;
    void keep(const QString& id, const QString& source, const QString& result);
    /// Forgets every entry, without writing the store out.
    void reset();
    void write();

private:
    QString storeName_;
    QVariantMap entries_;
    Timer writeTimer_;
    bool changed_ = false;
};

} // namespace tavelin
