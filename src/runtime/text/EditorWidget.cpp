/*
 * Puts Qt's one-line and multi-line text widgets behind one interface. A template base does the
 * set-up they share, two subclasses handle what differs, and the factory chooses between them from
 * the settings. Setting the scale fixes both the font and the margins that put the first baseline
 * in place, so the two are worked out together.
 */
#include "runtime/text/EditorWidget.h"

#include "runtime/text/TextLayout.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QTextBlock>
#include <QTextEdit>

namespace tavelin {

namespace {

Qt::InputMethodHints hintsFor(KeyboardKind keyboard) {
    switch (keyboard) {
    // Not ImhDigitsOnly: a number may need its sign and its point.
    case KeyboardKind::Number:
    case KeyboardKind::Decimal: return Qt::ImhFormattedNumbersOnly;
    case KeyboardKind::Phone: return Qt::ImhDialableCharactersOnly;
    case KeyboardKind::Email: return Qt::ImhEmailCharactersOnly;
    case KeyboardKind::Url: return Qt::ImhUrlCharactersOnly;
    case KeyboardKind::Default: break;
    }
    return Qt::ImhNone;
}

Qt::EnterKeyType enterKeyFor(ReturnKeyLabel label) {
    switch (label) {
    case ReturnKeyLabel::Done: return Qt::EnterKeyDone;
    case ReturnKeyLabel::Go: return Qt::EnterKeyGo;
    case ReturnKeyLabel::Next: return Qt::EnterKeyNext;
    case ReturnKeyLabel::Search: return Qt::EnterKeySearch;
    case ReturnKeyLabel::Default: break;
    }
    return Qt::EnterKeyDefault;
}

// The parent widget deletes the editor; the interface's protected destructor keeps others from
// deleting it through an EditorWidget.
template <class Base>
class Editor : public Base, public EditorWidget {
public:
    Editor(QWidget& parent, EditorSettings settings)
        : Base(&parent), settings_(std::move(settings)) {
        Base::hide();
        Base::setReadOnly(!settings_.editable);
        // ClickFocus leaves the editor out of the Tab order; a read-only one takes focus from
        // neither clicks nor Tab.
        Base::setFocusPolicy(settings_.editable ? Qt::ClickFocus : Qt::NoFocus);
        Base::setCursor(Qt::IBeamCursor);
        // A press that the editor has no use for must not reach the stage under it.
        Base::setAttribute(Qt::WA_NoMousePropagation);
        // Added to the hints that the Qt widget has set for itself, such as the multi-line hint of
        // QTextEdit.
        Base::setInputMethodHints(Base::inputMethodHints() | hintsFor(settings_.keyboard) |
                                  Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
        QPalette colors = Base::palette();
        colors.setColor(QPalette::Base, Qt::transparent);
        colors.setColor(QPalette::Text, QColor(settings_.color));
        Base::setPalette(colors);
        // The lambda looks up the call-back when the signal comes, so one assigned after
        // construction is used.
        QObject::connect(this, &Base::textChanged, this, [this] { changed(); });
    }

    QWidget& widget() override { return *this; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        return query == Qt::ImEnterKeyType ? QVariant(int(enterKeyFor(settings_.returnKey)))
                                           : Base::inputMethodQuery(query);
    }

protected:
    /// Sets the font, and answers how far below the top edge the first baseline belongs.
    double scaleFont(double scale) {
        // The font is rounded to whole pixels but the baseline is not. At size 12 and scale 2 the
        // ascent's share is 12 * 1.02 * 2 = 24.48 pixels, and the gutter comes on top.
        Base::setFont(Fonts::logicalFont(settings_.fontSize * scale, settings_.bold));
        return (TextLayout::gutter + settings_.fontSize * Fonts::ascent) * scale;
    }

    const EditorSettings settings_;
};

class LineEditor final : public Editor<QLineEdit> {
public:
    LineEditor(QWidget& parent, const EditorSettings& settings) : Editor(parent, settings) {
        setFrame(false);
        setAlignment(qtAlignment(settings.align) | Qt::AlignTop);
        // QLineEdit stops at 32767 characters by default, which would cut longer content that is
        // set.
        setMaxLength(std::numeric_limits<int>::max() / 2);
        if (settings.password)
            setEchoMode(Password);
    }

    QString content() const override { return text(); }
    int caret() const override { return cursorPosition(); }
    void setContent(const QString& text, int caret) override {
        // A change signal from here runs before the caret is moved to its place on the next line.
        setText(text);
        setCursorPosition(caret);
    }
    void setScale(double scale) override {
        constexpr int builtInMargin = 1;
        const int baseline = qRound(scaleFont(scale));
        // Qt draws top-aligned text one built-in pixel below the margin, and its baseline one
        // ascent lower. For a baseline at 30 and an ascent of 22 the margin is 30 - 22 - 1 = 7.
        setTextMargins(0, baseline - fontMetrics().ascent() - builtInMargin, 0, 0);
    }

private:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        // In text of both directions the caret's marker can reach beyond the area that Qt repaints
        // for a blink.
        repaintsWhole_ = !repaintsWhole_ && !event->rect().contains(rect());
        // A partial repaint asks for one more. The flag makes the paint that follows clear it
        // instead of asking again, so the repaints do not go on for ever.
        if (repaintsWhole_)
            update();
    }

    bool repaintsWhole_ = false;
};

class AreaEditor final : public Editor<QTextEdit> {
public:
    AreaEditor(QWidget& parent, const EditorSettings& settings) : Editor(parent, settings) {
        setFrameShape(NoFrame);
        setAcceptRichText(false);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        document()->setDocumentMargin(0);
    }

    QString content() const override {
        // Each separator becomes exactly one CR, so caret positions fit the returned text. The raw
        // text also keeps no-break spaces, which toPlainText would turn into ordinary ones.
        return document()
            ->toRawText()
            .replace(QChar::ParagraphSeparator, u'\r')
            .replace(QChar::LineSeparator, u'\r');
    }
    int caret() const override { return textCursor().position(); }
    void setContent(const QString& text, int caret) override {
        setPlainText(text);
        // The new text's blocks come without alignment and line height.
        formatLines();
        QTextCursor cursor = textCursor();
        // The character count includes the final paragraph separator, so the last valid position
        // is one less; in an empty document it is 0.
        cursor.setPosition(std::min(caret, document()->characterCount() - 1));
        setTextCursor(cursor);
    }
    void setScale(double scale) override {
        // Qt puts the baseline of a line of fixed height at four fifths of it.
        pitch_ = settings_.fontSize * Fonts::lineHeight * scale;
        const int side = qRound(TextLayout::gutter * scale);
        // At size 12 and scale 2 the pitch is 34.8 and Qt's baseline lies 27.84 down the line, so
        // the margin makes up the difference to the wanted baseline.
        setViewportMargins(side, qRound(scaleFont(scale) - pitch_ * 0.8), side, 0);
        formatLines();
    }

private:
    void formatLines() {
        QTextBlockFormat format;
        format.setAlignment(qtAlignment(settings_.align));
        format.setLineHeight(pitch_, QTextBlockFormat::FixedHeight);
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(format);
        // Formatting counts as an edit, and undoing it would strip the line height. Earlier typing
        // can no longer be undone either.
        document()->clearUndoRedoStacks();
    }

    double pitch_ = 1;
};

} // namespace

EditorWidget& EditorWidget::create(QWidget& parent, const EditorSettings& settings) {
    // A password takes the one-line editor even when multiline is set, because QTextEdit has no
    // echo mode.
    if (settings.multiline && !settings.password)
        return *new AreaEditor(parent, settings);
    return *new LineEditor(parent, settings);
}

} // namespace tavelin
