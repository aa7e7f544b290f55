/*
 * Looks up the picker's texts by id in the language that the whole program shares, and arranges
 * lines that may mix Persian with left-to-right names. supplyMissing creates that language when
 * none is set, while `of` only looks up, so it belongs before the first page.
 */
#include "widgets/picker/PickerTexts.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "content/shaping/Unicode.h"
#include "content/text/StringFunctions.h"
#include "runtime/core/Log.h"

#include <QDir>

namespace tavelin {

namespace {

constexpr std::pair<const char*, const char*> persianTexts[] = {
    {"cansel", "لغو"},
    {"back_folder", "بازگشت به بالا"},
    {"back", "بازگشت"},
    {"save", "ذخیره"},
    {"search", "جست\u200Cوجو"},
    {"no_file_here", "هیچ فایلی در این مسیر وجود ندارد"},
    {"file_selector_title", "انتخاب فایل"},
    {"see_the_result", "مشاهده"},
    {"founded_items", "فایل\u200Cهای یافت\u200Cشده:"},
    {"founded_files_with", "فایل\u200Cهای یافت\u200Cشده با نام:"},
    {"please_wait", "لطفاً کمی صبر کنید…"},
};

} // namespace

void PickerTexts::supplyMissing() {
    if (!Contents::hasLang())
        Contents::setLang(make<Language>());
    SmartObject& texts = Contents::lang().t;
    QString snippets;
    for (const auto& [id, text] : persianTexts) {
        // A text that the language has already wins over the one built in here.
        if (texts.contains(id))
            continue;
        texts.saveValue(id, text);
        snippets += QStringLiteral("\t<%1>\n\t\t<fa>%2</fa>\n\t</%1>\n").arg(id, text);
    }
    if (!snippets.isEmpty()) {
        Log::debug("Please add below tags to the Language.xml file for FileBrowser class.\n\n" +
                   snippets);
    }
}

QString PickerTexts::of(const char* id) {
    return Contents::lang().t[id];
}

QString PickerTexts::join(const QStringList& pieces, QChar separator) {
    // The direction is judged on the whole line, so one Persian piece is enough to set marks
    // around every separator.
    const QString plain = pieces.join(separator);
    // The shaper ends a left-to-right run at this mark, and then drops it.
    const QChar mark = Unicode::halfSpace3;
    return StringFunctions::isPersian(plain) ? pieces.join(QString(mark) + separator + mark)
                                             : plain;
}

QString PickerTexts::path(const QString& nativePath) {
    const QChar separator = QDir::separator();
    // A leading separator splits off an empty first piece, and joining puts it back: "/a/b"
    // becomes "", "a" and "b", then "/a/b" again.
    const QString joined = join(nativePath.split(separator), separator);
    // A separator before the first letter would otherwise take the paragraph's direction, and
    // stand at the right end.
    constexpr QChar leftToRightMark = u'\u200E';
    return StringFunctions::isPersian(joined) ? joined : leftToRightMark + joined;
}

} // namespace tavelin
