/*
 * Compares what the window itself holds before the caret appears, while it shows and after it has
 * blinked away. The text mixes directions and is aligned right, and a single pixel that the caret
 * leaves behind makes the images differ.
 */
#include "runtime/text/NativeEditor.h"

#include "support/StageTest.h"

#include <QCoreApplication>
#include <QScreen>

namespace tavelin {
namespace {

using NativeEditorTest = StageTest;

TEST_F(NativeEditorTest, ABlinkingCaretLeavesNothingBehind) {
    const auto editor =
        make<NativeEditor>(*stage(), EditorSettings{.fontSize = 28, .align = TextAlign::Right});
    editor->setText("سلام ab");
    editor->setViewPort({10, 10, 400, 45});
    editor->setVisible(true);
    // What the window holds: a shot would paint everything anew.
    const auto shown = [&] {
        return view().screen()->grabWindow(view().winId(), 0, 0, 420, 70).toImage();
    };
    QCoreApplication::processEvents();
    view().repaint();
    const QImage withoutCaret = shown();

    editor->assignFocus();
    view().repaint();
    // Without this check the wait below would also pass for a caret that was never drawn.
    ASSERT_NE(shown(), withoutCaret);
    EXPECT_TRUE(waitUntil([&] { return shown() == withoutCaret; }));
}

} // namespace
} // namespace tavelin
