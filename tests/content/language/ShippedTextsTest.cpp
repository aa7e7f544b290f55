// The Persian that the application ships, in the language file and in the art, reads as written by
// one careful hand.

#include "support/SourceTree.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace tavelin {
namespace {

// The place serves only the failure message, so that a reader can find the text.
struct Text {
    QString where;
    QString text;
};

// A function that returns a value cannot use ASSERT, so a failed read is reported and an empty
// document goes back. Callers then loop over nothing, and their minimum counts fail too.
QDomDocument read(const QString& relativePath) {
    QFile file(sourcePath(relativePath));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath.toStdString();
    QDomDocument document;
    EXPECT_TRUE(document.setContent(&file)) << relativePath.toStdString();
    return document;
}

// One character of the Arabic block is enough, and that block also holds Arabic letters and marks
// such as the Persian comma. Arabic text therefore counts as Persian here, and callers leave it
// out by name.
bool isPersian(const QString& text) {
    static const QRegularExpression letter("[\\x{0600}-\\x{06FF}]");
    return text.contains(letter);
}

void addPersianAttributes(const QDomElement& element, const QString& where,
                          std::vector<Text>& texts) {
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.size(); ++i) {
        const QDomNode attribute = attributes.item(i);
        // Arabic is marked in two ways: by an attribute called "ar", or by an element whose name
        // attribute is "ar", in which case all its attributes are passed over. Only attributes are
        // read, never an element's own text.
        const bool arabic = attribute.nodeName() == "ar" || element.attribute("name") == "ar";
        if (!arabic && isPersian(attribute.nodeValue()))
            texts.push_back({where, attribute.nodeValue()});
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        addPersianAttributes(child, where, texts);
}

/// Of one language, the texts of the language file.
std::vector<Text> languageTexts(const QString& language) {
    std::vector<Text> texts;
    const QDomElement all =
        read("app/Data/language.xml").documentElement().firstChildElement("texts");
    for (QDomElement id = all.firstChildElement(); !id.isNull(); id = id.nextSiblingElement()) {
        // An id that lacks the language is left out silently, so the result can be shorter than
        // the list of ids.
        if (const QDomElement text = id.firstChildElement(language); !text.isNull())
            texts.push_back({"language.xml " + id.tagName(), text.text()});
    }
    return texts;
}

/// The Persian texts of the language file and the Persian words of the art (not its Arabic ones).
std::vector<Text> shippedTexts() {
    std::vector<Text> texts;
    // The elements are taken by reference from a temporary that lives as long as the loop, so they
    // can be moved out. Texts without a Persian character, such as a bare number, are dropped.
    for (Text& each : languageTexts("fa")) {
        if (isPersian(each.text))
            texts.push_back(std::move(each));
    }
    for (const QString& name : QDir(sourcePath("art/symbols")).entryList({"*.xml"}))
        addPersianAttributes(read("art/symbols/" + name).documentElement(), name, texts);
    return texts;
}

TEST(ShippedTexts, ReadAsOneCarefulWriters) {
    // Each pattern describes a fault and must match no text. The lookahead after an ending keeps
    // to whole words: " ها" at the end of a text matches, while the same letters opening a longer
    // word do not. A half-space is no space, so the joined spelling passes. The last pattern needs
    // a space before the final word: «ذخیره شد» is caught, «ذخیره شد.» passes, and so does the
    // single word «داشبورد», though it ends in the same letter.
    const struct {
        const char* fault;
        QRegularExpression pattern;
    } faults[] = {
        {"a plural or a verb's ending written apart, where Persian writes a half-space",
         QRegularExpression(" (ها|های|هایی)(?![\\x{0600}-\\x{06FF}])|ه "
                            "(اید|ام|ایم|اند|ای)(?![\\x{0600}-\\x{06FF}])")},
        {"the verb's prefix written apart", QRegularExpression("(^|\\s)ن?می (?=\\S)")},
        {"a compound written apart",
         QRegularExpression("نمونه گیری|نظر سنجی|جستجو|جست و جو|پر شده|مکان یاب|به صورت")},
        {"a participle that names a state written apart",
         QRegularExpression("(تکمیل|انتخاب|یافت) شده(?! (است|بود|باشد))")},
        {"a final ه without its ezafe",
         QRegularExpression("(محدوده|مشاهده|شماره) (?!(کن|شد|شو|نما|می|و |است))"
                            "(?=[\\x{0600}-\\x{06FF}])")},
        {"the survey called otherwise than the questionnaire", QRegularExpression("نظرسنجی")},
        {"a word of the office where a plain one reads",
         QRegularExpression("نمایید|اشتباه است|و یا")},
        {"three full stops for an ellipsis", QRegularExpression("\\.\\.\\.")},
        {"a hyphen between words, where a dash stands", QRegularExpression(" - ")},
        {"another spelling of the questionnaire", QRegularExpression("پرسشنامه|پرسش نامه")},
        {"«سوال» for «پرسش»", QRegularExpression("سوال|سؤال")},
        {"a space before a mark", QRegularExpression("\\s[.:،؛؟!]")},
        // Titles and labels end in a noun; a message ends in its verb, and then in its mark.
        {"a sentence without its full stop", QRegularExpression("\\s\\S*(ست|د)$")},
    };
    const std::vector<Text> texts = shippedTexts();
    // Without a minimum, an empty list would pass every pattern unseen.
    ASSERT_GT(texts.size(), 60u);
    for (const Text& each : texts) {
        // All patterns are tried on every text, and EXPECT does not stop, so one run lists every
        // fault.
        for (const auto& [fault, pattern] : faults)
            EXPECT_FALSE(each.text.contains(pattern)) << fault << ": " << each.where.toStdString()
                                                      << " «" << each.text.toStdString() << "»";
    }
}

// Goes through the ids itself, because languageTexts() skips just those ids that this test has to
// catch.
TEST(ShippedTexts, EveryTextOfTheLanguageFileHasItsPersianAndItsEnglish) {
    const QDomElement all =
        read("app/Data/language.xml").documentElement().firstChildElement("texts");
    int ids = 0;
    for (QDomElement id = all.firstChildElement(); !id.isNull(); id = id.nextSiblingElement()) {
        ++ids;
        // A missing element gives a null one whose text is empty, so a missing text and a blank
        // one fail alike.
        for (const char* language : {"fa", "en"}) {
            EXPECT_FALSE(id.firstChildElement(language).text().trimmed().isEmpty())
                << id.tagName().toStdString() << " has no " << language;
        }
    }
    EXPECT_GT(ids, 60);
}

/// The art writes each word in both languages, and the language chooses the frame that shows: on a
/// clip named buttn_labls_l, the Persian on frames 1 and 3, the English on frame 2. A symbol that
/// takes a Persian attribute `x` (`fa`) takes its English as `xEn` (`en`).
TEST(ShippedTexts, EveryPersianWordOfTheArtHasItsEnglishBeside) {
    // For example "title" becomes "titleEn", and "fa" becomes "en".
    const auto englishOf = [](const QString& name) {
        return name == u"fa" ? QStringLiteral("en") : name + "En";
    };
    // Persian copied into the English place is refused as well as an empty value.
    const auto hasEnglish = [](const QString& text) {
        return !text.trimmed().isEmpty() && !isPersian(text);
    };
    int words = 0;
    // A std::function, since the lambda has to call itself for the children. It captures by
    // reference and is used only within this test.
    const std::function<void(const QDomElement&, const QString&)> check =
        [&](const QDomElement& element, const QString& where) {
            const QDomNamedNodeMap attributes = element.attributes();
            for (int i = 0; i < attributes.size(); ++i) {
                const QString name = attributes.item(i).nodeName();
                const bool arabic = name == u"ar" || element.attribute("name") == u"ar";
                if (arabic || !isPersian(attributes.item(i).nodeValue()))
                    continue;
                // Counts attributes with Persian in them, not single words; the check at the end
                // makes sure that the walk found some.
                ++words;
                const std::string said =
                    (where + " «" + attributes.item(i).nodeValue() + "»").toStdString();
                // A param keeps its name and its value in two attributes, so the English is in a
                // sibling: name="title" needs another param with name="titleEn". The search starts
                // from the parent's first child, so their order does not matter.
                if (element.tagName() == u"param") {
                    QString english;
                    for (QDomElement other = element.parentNode().firstChildElement("param");
                         !other.isNull(); other = other.nextSiblingElement("param")) {
                        if (other.attribute("name") == englishOf(element.attribute("name")))
                            english = other.attribute("value");
                    }
                    EXPECT_TRUE(hasEnglish(english)) << said;
                } else if (element.tagName() == u"text") {
                    // Here the name means the parent clip, and hides the counter of the same name.
                    // The Persian passes if the clip is buttn_labls_l, a sibling with on exactly
                    // "2" holds English, and its own list of frames leaves out 2: on="1,3" is
                    // right, on="1,2" fails.
                    const QDomElement words = element.parentNode().toElement();
                    bool english = false;
                    for (QDomElement other = words.firstChildElement("text"); !other.isNull();
                         other = other.nextSiblingElement("text"))
                        english = english || (other.attribute("on") == u"2" &&
                                              hasEnglish(other.attribute("value")));
                    EXPECT_TRUE(words.attribute("name") == u"buttn_labls_l" && english &&
                                !element.attribute("on").split(u',').contains(u"2"))
                        << said;
                } else {
                    // In other elements both languages are attributes of the same element; an
                    // absent partner reads as empty and fails.
                    EXPECT_TRUE(hasEnglish(element.attribute(englishOf(name)))) << said;
                }
            }
            for (QDomElement child = element.firstChildElement(); !child.isNull();
                 child = child.nextSiblingElement())
                check(child, where);
        };
    for (const QString& name : QDir(sourcePath("art/symbols")).entryList({"*.xml"}))
        check(read("art/symbols/" + name).documentElement(), name);
    EXPECT_GT(words, 20);
}

TEST(ShippedTexts, InEnglishTooEllipsesAreOneMarkAndNoPersianIsLeft) {
    const std::vector<Text> texts = languageTexts("en");
    // Ids without English are skipped by languageTexts(), so the count is what shows that texts
    // were read at all.
    ASSERT_GT(texts.size(), 40u);
    for (const Text& each : texts) {
        EXPECT_FALSE(each.text.contains("...")) << each.where.toStdString();
        EXPECT_FALSE(isPersian(each.text)) << each.where.toStdString();
    }
}

} // namespace
} // namespace tavelin
