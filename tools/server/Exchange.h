#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace tavelin {

struct ServerRequest {
    bool isGet = false;
    /// As it was sent, doubled slashes included.
    QString path;
    /// By their names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    /// Of the whole body, which may be longer than what is kept.
    qsizetype bodySize = 0;

    /// Whether it is addressed to `endpoint`, whatever the letter case and the leading slashes.
    bool isFor(const QString& endpoint) const {
        constexpr QStringView base = u"/api/";
        return path.startsWith(base) && bare(QStringView(path).sliced(base.size()))
                                                .compare(bare(endpoint), Qt::CaseInsensitive) == 0;
    }

private:
    static QStringView bare(QStringView path) {
        while (path.startsWith(u'/'))
            path = path.sliced(1);
        return path;
    }
};

struct ServerReply {
    QByteArray body;
    QByteArray contentType = "application/json; charset=utf-8";
    int status = 200;
};

} // namespace tavelin
