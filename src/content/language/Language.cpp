#include "content/language/Language.h"

#include "content/language/LanguageEvent.h"
#include "content/pages/TextFile.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/io/KeyValueStore.h"
#include "runtime/io/Xml.h"

namespace tavelin {

namespace {

KeyValueStore& savedLanguage() {
    return KeyValueStore::named("lastSavedLanguage");
}

/// Unlike Qt's own search, finds nothing for the empty name.
QDomElement childNamed(const QDomElement& parent, const QString& name) {
    return name.isEmpty() ? QDomElement() : parent.firstChildElement(name);
}

bool isOn(const QDomElement& info, const QString& attribute) {
    const QString text = info.attribute(attribute);
    return !text.isEmpty() && text != u"0";
}

} // namespace

void Language::setUp(const QString& languageFile, const Ref<Stage>& mystage) {
    stage_ = mystage;
    file_ = TextFile::loadDataFile(languageFile);
    const QVariant saved = savedLanguage().value("lang");
    changeLanguage(saved.isValid() ? saved.toString() : group("currentlang").text().trimmed());

    if (!mystage)
        Log::debug("**languagesAuto Convert is disabled");
    langDispatcher.dispatchEvent(Event(IM_READY_EVENT));
}

void Language::changeLanguage(const QString& languageID) {
    id_ = languageID;
    savedLanguage().setValue("lang", id_);
    savedLanguage().flush();

    for (const QDomElement& text : Xml::children(group("texts")))
        t.saveValue(text.tagName(), childNamed(text, id_).text().trimmed());
    const QDomElement info = childNamed(group("language_info"), id_);
    isArabic_ = isOn(info, "arabic");
    rtl_ = isOn(info, "rtl");

    if (const Ref<Stage> stage = stage_.lock())
        stage->dispatchEvent(LanguageEvent(LanguageEvent::LANGUAGE_CHANGED));
    else
        Log::debug("**Auto language switch is disabled");
    dispatchEvent(LanguageEvent(LanguageEvent::LANGUAGE_CHANGED));
}

bool Language::hasThisLangID(const QString& langID) const {
    return !childNamed(group("language_info"), langID).isNull();
}

QDomElement Language::group(const QString& name) const {
    return file_.documentElement().firstChildElement(name);
}

} // namespace tavelin
