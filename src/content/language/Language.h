#pragma once

#include "content/language/Restyler.h"
#include "content/language/SmartObject.h"
#include "runtime/core/EventDispatcher.h"

#include <QDomDocument>

namespace tavelin {

class Stage;

/// The current language: its texts, its direction, and the looks that it gives the display. Sends
/// a LanguageEvent after every change. A new one has no texts.
class Language : public EventDispatcher {
public:
    /// Sent on a text field that was restyled.
    static constexpr EventType EVENT_TEXT_RESIZED = "EVENT_TEXT_RESIZED";
    /// Sent on `langDispatcher` at the end of `setUp`.
    static constexpr EventType IM_READY_EVENT = "IM_READY_EVENT";

    /// Reads the file at that path of the application folder and applies the saved language, else
    /// the file's own. With a stage, whatever joins it from then on is restyled.
    void setUp(const QString& languageFile = "language.xml", const Ref<Stage>& mystage = nullptr);
    /// Applies and saves the language, declared or not. Texts already on screen stay as they are.
    void changeLanguage(const QString& languageID);
    bool hasThisLangID(const QString& langID) const;

    /// Restyles everything below `targ` as if it had just joined the display tree.
    void manageAll(const Ref<DisplayObject>& targ) { restyler_.announceDescendants(targ); }
    /// Restyles one text field, or one clip and what is in it.
    void MangeItem(const Ref<DisplayObject>& Targ) { restyler_.restyle(Targ); }

    const QString& id() const { return id_; }
    bool rtl() const { return rtl_; }
    /// The left edge of something `size` long that stands `start` from the beginning of a line
    /// `length` long. Lines begin at the right in a right-to-left language, so whatever has an
    /// order along one (options, question numbers) reads from there.
    double lineLeft(double start, double size, double length) const {
        return rtl_ ? length - start - size : start;
    }
    /// Written in Arabic script, so that its texts need shaping.
    bool isArabic() const { return isArabic_; }
    /// What another party said of a state that the application knows itself: the other's words
    /// when they are in this language's script, else the application's own text with that id.
    QString toldOr(const QString& told, const QString& textId) const;

    SmartObject t;
    EventDispatcher langDispatcher;

private:
    QDomElement group(const QString& name) const;
    Restyler::Looks readLooks() const;
    /// The words on the controls that the platform layer draws, in this language.
    void nameThePlatformsControls();
    void joined(Event& event);

    QDomDocument file_;
    Restyler restyler_;
    Weak<Stage> stage_;
    QString id_;
    bool rtl_ = false;
    bool isArabic_ = false;
};

} // namespace tavelin
