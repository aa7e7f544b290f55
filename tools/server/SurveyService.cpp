#include "server/SurveyService.h"

#include <QJsonDocument>

namespace tavelin {

namespace {

enum Code {
    SignInFailed = 1,
    MemberIsDisabled = 2,
    UserIsNotAuthenticated = 4,
    RequiredFieldsIsEmpty = 7,
    DeviceIsNotAuthenticated = 9,
};

ServerReply success(const char* modelType, const QJsonValue& model) {
    const QJsonObject envelope{{"error", false},
                               {"modelType", modelType},
                               {"exceptionType", 0},
                               {"model", model},
                               {"msgs", QJsonArray()}};
    return {QJsonDocument(envelope).toJson(QJsonDocument::Compact)};
}

ServerReply notFound() {
    return {"Not found", "text/plain", 404};
}

QJsonValue bodyOf(const ServerRequest& request) {
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

} // namespace

ServerReply SurveyService::answer(const ServerRequest& request) {
    if (request.isFor("version"))
        return {data.version, "application/xml; charset=utf-8"};
    if (request.headers.value("api-key") != apiKey_)
        return failure(DeviceIsNotAuthenticated, "کلید سرویس نادرست است.");
    if (request.isGet) {
        if (!request.isFor("SignIn/CurrentDate"))
            return notFound();
        const QDateTime now = fixedDate.value_or(QDateTime::currentDateTimeUtc());
        return success("DateTime", now.toUTC().toString(Qt::ISODateWithMs));
    }
    if (request.isFor("members/signin"))
        return signIn(bodyOf(request));

    static constexpr std::pair<const char*, ServerReply (SurveyService::*)(const Call&)> routes[] =
        {{"feedback/todo/getmine", &SurveyService::todos},
         {"Feedback/Todo/Form", &SurveyService::form},
         {"Files/BinaryData", &SurveyService::file},
         {"Feedback/Todo/Acknowledge", &SurveyService::countEntries},
         {"Feedback/SubmitFilledForms", &SurveyService::submitForms},
         {"Feedback/SubmitFile", &SurveyService::submitFiles},
         {"Member/MessageGetMine", &SurveyService::messages},
         {"Member/MemberSaveLocation", &SurveyService::countEntries}};
    for (const auto& [endpoint, handler] : routes) {
        if (!request.isFor(endpoint))
            continue;
        if (const QJsonValue account = accountOf(request); account.isObject())
            return (this->*handler)({account, bodyOf(request)});
        ServerReply refusal = failure(UserIsNotAuthenticated, "لطفاً دوباره وارد شوید.");
        refusal.status = 401;
        return refusal;
    }
    return notFound();
}

ServerReply SurveyService::failure(int code, const QString& message) {
    const QJsonObject envelope{
        {"error", true},
        {"exceptionType", code},
        {"model", QJsonValue()},
        {"msgs", QJsonArray{QJsonObject{{"Type", 1}, {"Message", message}}}}};
    return {QJsonDocument(envelope).toJson(QJsonDocument::Compact)};
}

ServerReply SurveyService::signIn(const QJsonValue& body) const {
    for (const QJsonValue account : data.accounts) {
        const QJsonValue member = account["Member"];
        if (member["Username"] != body["Username"] || account["Password"] != body["Password"])
            continue;
        if (!member["IsEnabled"].toBool())
            return failure(MemberIsDisabled, "این حساب کاربری غیرفعال است.");
        return success("SignInViewModel",
                       QJsonObject{{"Username", member["Username"]}, {"Member", member}});
    }
    return failure(SignInFailed, "نام کاربری یا رمز عبور نادرست است.");
}

QJsonValue SurveyService::accountOf(const ServerRequest& request) const {
    for (const auto& account : data.accounts) {
        const QJsonValue member = account.toObject()["Member"];
        if (member["IsEnabled"].toBool() &&
            member["UId"] == QString::fromUtf8(request.headers.value("dh-u")) &&
            member["UIdAuth"] == QString::fromUtf8(request.headers.value("dh-uauth")))
            return account;
    }
    return {};
}

QJsonObject SurveyService::todoOf(const Call& call, const QJsonValue& todoId) const {
    if (!call.account["TodoIds"].toArray().contains(todoId))
        return {};
    for (const QJsonValue todo : data.todos) {
        if (todo["Todo"]["Id"] == todoId)
            return todo.toObject();
    }
    return {};
}

ServerReply SurveyService::todos(const Call& call) {
    // By id, so that a list of a hundred thousand takes no quadratic time.
    QHash<int, QJsonObject> byId;
    for (const QJsonValue todo : data.todos)
        byId.insert(todo["Todo"]["Id"].toInt(), todo.toObject());
    QJsonArray list;
    for (const QJsonValue id : call.account["TodoIds"].toArray()) {
        QJsonObject todo = byId.value(id.toInt());
        // A todo that the data no longer holds is no longer the member's.
        if (todo.isEmpty())
            continue;
        QJsonObject table = todo["SamplingTableModel"].toObject();
        QJsonArray cells;
        for (const QJsonValue given : table["SamplingTableValues"].toArray()) {
            QJsonObject cell = given.toObject();
            cell["FillCount"] =
                given["FillCount"].toInt() +
                received.countInCell(id.toInt(), given["x"].toInt(), given["y"].toInt());
            cells.append(cell);
        }
        table["SamplingTableValues"] = cells;
        todo["SamplingTableModel"] = table;
        list.append(todo);
    }
    return success("TodoFormViewModel[]", list);
}

ServerReply SurveyService::form(const Call& call) {
    const QJsonObject todo = todoOf(call, call.body["todoId"]);
    QJsonObject form = data.forms.value(todo["FormId"].toInt());
    if (form.isEmpty())
        return failure(
            RequiredFieldsIsEmpty,
            "پرسش‌نامه‌ای برای این مأموریت پیدا نشد.");
    form["Project"] = todo["Project"];
    return success("FormFormViewModel", form);
}

ServerReply SurveyService::file(const Call& call) {
    const auto found = data.files.constFind(call.body["uid"].toString());
    return found == data.files.cend() ? notFound()
                                      : ServerReply{*found, "application/octet-stream"};
}

ServerReply SurveyService::messages(const Call& call) {
    QJsonArray list;
    for (const QJsonValue message : std::as_const(data.messages)) {
        if (message["MemberId"] == call.account["Member"]["Id"])
            list.append(message);
    }
    return success("MemberMessageViewModel[]", list);
}

ServerReply SurveyService::submitForms(const Call& call) {
    QJsonObject accepted;
    for (const QJsonValue form : call.body.toArray()) {
        const QJsonValue header = form["FormFill"];
        if (!todoOf(call, header["TodoId"]).isEmpty() && received.add(form.toObject()))
            accepted[header["DeviceUniqueId"].toString()] = true;
    }
    return success("Dictionary", accepted);
}

ServerReply SurveyService::submitFiles(const Call& call) {
    for (const QJsonValue upload : call.body.toArray()) {
        const QString fillId = upload["DeviceUniqueId"].toString();
        const QJsonObject form = received.forms().value(fillId);
        const auto bytes = QByteArray::fromBase64Encoding(upload["Data"].toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
        if (!upload["Data"].isString() || !bytes ||
            todoOf(call, form["FormFill"]["TodoId"]).isEmpty() ||
            !received.addFile(fillId, upload["FormItemId"].toInt(), upload["Extension"].toString(),
                              *bytes))
            return failure(RequiredFieldsIsEmpty, "فایل پذیرفته نشد.");
    }
    return countEntries(call);
}

ServerReply SurveyService::countEntries(const Call& call) {
    if (!call.body.isArray())
        return failure(RequiredFieldsIsEmpty, "بدنهٔ درخواست باید یک فهرست باشد.");
    return success("Int32", call.body.toArray().size());
}

} // namespace tavelin
