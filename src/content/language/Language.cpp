/*
 * Loads the language file and switches the application to one of its languages. setUp reads the
 * file, starts listening on the stage and then runs changeLanguage, which refills the text table,
 * reads the script and direction flags, gives the restyler its new looks and walks the stage. The
 * walk reaches joined through the same ADDED event that a newly added object sends, so both are
 * restyled by one path. Listeners hear of the change last, when texts, flags and looks already
 * agree.
 */
#include "content/language/Language.h"

#include "content/input/FarsiInputCorrection.h"
#include "content/language/LanguageEvent.h"
#include "content/pages/TextFile.h"
#include "content/shaping/UnicodeStatic.h"
#include "content/text/StringFunctions.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/device/PlatformWords.h"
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

// A missing attribute and "0" are off; other text, even "false", is on.
bool isOn(const QDomElement& info, const QString& attribute) {
    const QString text = info.attribute(attribute);
    return !text.isEmpty() && text != u"0";
}

} // namespace

void Language::setUp(const QString& languageFile, const Ref<Stage>& mystage) {
    stage_ = mystage;
    file_ = TextFile::loadDataFile(languageFile);
    // Before the change, whose walk of the stage is heard here as well.
    if (mystage)
        mystage->addEventListener(Event::ADDED, this, &Language::joined, 1);
    else
        Log::debug("**languagesAuto Convert is disabled");

    // The saved language wins over the file's own, which is used only until changeLanguage has
    // saved one.
    const QVariant saved = savedLanguage().value("lang");
    changeLanguage(saved.isValid() ? saved.toString() : group("currentlang").text().trimmed());
    langDispatcher.dispatchEvent(Event(IM_READY_EVENT));
}

// The id is not checked: one that the file lacks leaves its texts empty and both flags off.
void Language::changeLanguage(const QString& languageID) {
    id_ = languageID;
    savedLanguage().setValue("lang", id_);
    savedLanguage().flush();

    for (const QDomElement& text : Xml::children(group("texts")))
        t.saveValue(text.tagName(), childNamed(text, id_).text().trimmed());
    const QDomElement info = childNamed(group("language_info"), id_);
    isArabic_ = isOn(info, "arabic");
    rtl_ = isOn(info, "rtl");
    // Needs isArabic_, which the looks copy, and must precede manageAll: it clears the record of
    // restyled objects, without which the walk would skip them.
    restyler_.setLooks(readLooks());
    nameThePlatformsControls();

    if (const Ref<Stage> stage = stage_.lock()) {
        // Survey content, and what the interviewer types, come in Persian whatever the language
        // of the interface: a text with Persian in it is shaped all the same.
        UnicodeStatic::settings().deactiveConvertor = !isArabic_;
        UnicodeStatic::settings().detectArabicScript = !isArabic_;
        FarsiInputCorrection::settings().preventConvertor = !isArabic_;
        FarsiInputCorrection::settings().detectArabic = true;
        manageAll(stage);
        stage->dispatchEvent(LanguageEvent(LanguageEvent::LANGUAGE_CHANGED));
    } else {
        Log::debug("**Auto language switch is disabled");
    }
    dispatchEvent(LanguageEvent(LanguageEvent::LANGUAGE_CHANGED));
}

void Language::nameThePlatformsControls() {
    // A language without a word keeps the one before, so that no control is left blank.
    PlatformWords& words = service<PlatformWords>();
    const auto take = [this](QString& word, const QString& textId) {
        if (const QString text = t[textId]; !text.isEmpty())
            word = text;
    };
    take(words.ok, "ok");
    take(words.takePhotograph, "take_photograph");
    take(words.cancel, "cancel");
    take(words.startRecording, "start_recording");
    take(words.stopRecording, "stop_recording");
    words.isRightToLeft = rtl_;
}

// In a language of Arabic script, Persian words told by the other party are shown as they are,
// while English ones give way to the application's own text.
QString Language::toldOr(const QString& told, const QString& textId) const {
    const QString own = t[textId];
    // A language whose texts are empty would otherwise show nothing.
    if (own.isEmpty() ||
        (!told.trimmed().isEmpty() && StringFunctions::isPersian(told) == isArabic_))
        return told.trimmed().isEmpty() ? own : told;
    return own;
}

// Only an entry in language_info counts, not one among the texts.
bool Language::hasThisLangID(const QString& langID) const {
    return !childNamed(group("language_info"), langID).isNull();
}

Restyler::Looks Language::readLooks() const {
    Restyler::Looks looks{.isArabic = isArabic_};
    for (const QDomElement& clip : Xml::children(group("movieclips"))) {
        // A clip without an entry for this language gets no frame and stays where it is.
        if (const QDomElement frame = childNamed(clip, id_); !frame.isNull())
            looks.frames.insert(clip.tagName(), toInt32(toNumber(frame.text())));
    }
    for (const QDomElement& font : Xml::children(group("fonts_switch"), "font")) {
        const QDomElement from = childNamed(font, id_).firstChildElement("from");
        const QDomElement to = childNamed(font, id_).firstChildElement("to");
        // A switch needs a "from" in this language. Its bold value is matched as text, so a format
        // that leaves bold open is matched only by "null" written out.
        if (!from.isNull()) {
            looks.fonts.push_back({from.attribute("name").toLower(), from.attribute("bold"),
                                   to.attribute("name"), to.attribute("bold") == u"true"});
        }
    }
    return looks;
}

void Language::joined(Event& event) {
    MangeItem(event.target().as<DisplayObject>());
}

// A missing group gives a null element, which callers can search like an empty one.
QDomElement Language::group(const QString& name) const {
    return file_.documentElement().firstChildElement(name);
}

} // namespace tavelin
