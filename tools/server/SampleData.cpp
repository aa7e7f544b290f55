#include "server/SampleData.h"

#include "runtime/core/Errors.h"
#include "runtime/io/File.h"

#include <QJsonDocument>

namespace tavelin {

namespace {

QJsonDocument readJson(const QString& path) {
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(File(path).read(), &error);
    if (document.isNull())
        throw RuntimeError(
            QStringLiteral("%1: %2 at byte %3").arg(path, error.errorString()).arg(error.offset));
    return document;
}

} // namespace

SampleData SampleData::load(const QDir& folder) {
    SampleData data{.accounts = readJson(folder.filePath("accounts.json")).array(),
                    .todos = readJson(folder.filePath("todos.json")).array(),
                    .messages = readJson(folder.filePath("messages.json")).array(),
                    .version = File(folder.filePath("version.xml")).read()};
    for (const QFileInfo& file : QDir(folder.filePath("forms")).entryInfoList({"*.json"})) {
        const QJsonObject form = readJson(file.filePath()).object();
        data.forms.insert(form["Form"]["Id"].toInt(), form);
    }
    for (const QFileInfo& file : QDir(folder.filePath("files")).entryInfoList(QDir::Files))
        data.files.insert(file.baseName(), File(file.filePath()).read());
    return data;
}

QString SampleData::defaultFolder() {
    return QStringLiteral(TAVELIN_SAMPLE_DATA);
}

void SampleData::copyForm(int formId, int newId) {
    QJsonObject form = forms.value(formId);
    QJsonObject header = form["Form"].toObject();
    header["Id"] = newId;
    form["Form"] = header;
    forms[newId] = form;
}

} // namespace tavelin
