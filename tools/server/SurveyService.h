#pragma once

#include "server/Exchange.h"
#include "server/ReceivedForms.h"
#include "server/SampleData.h"

#include <QDateTime>

#include <optional>

namespace tavelin {

/// Answers the survey endpoints and the version request as docs/protocol.md describes them. It
/// shares no JSON code with the application, so that each is a check on the other.
class SurveyService {
public:
    SurveyService(QByteArray apiKey, SampleData data, const QString& receivedFolder)
        : data(std::move(data)), received(receivedFolder), apiKey_(std::move(apiKey)) {}

    ServerReply answer(const ServerRequest& request);
    static ServerReply failure(int code, const QString& message);

    SampleData data;
    ReceivedForms received;
    /// What the server says the time is; without one, the real time.
    std::optional<QDateTime> fixedDate;

private:
    /// A request of a signed-in member.
    struct Call {
        QJsonValue account;
        QJsonValue body;
    };

    ServerReply signIn(const QJsonValue& body) const;
    QJsonValue accountOf(const ServerRequest& request) const;
    QJsonObject todoOf(const Call& call, const QJsonValue& todoId) const;

    ServerReply todos(const Call& call);
    ServerReply form(const Call& call);
    ServerReply file(const Call& call);
    ServerReply messages(const Call& call);
    ServerReply submitForms(const Call& call);
    ServerReply submitFiles(const Call& call);
    ServerReply countEntries(const Call& call);

    QByteArray apiKey_;
};

} // namespace tavelin
