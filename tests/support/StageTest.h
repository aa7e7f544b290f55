#pragma once

#include "drive/Driver.h"
#include "runtime/display/MovieClip.h"
#include "runtime/host/StageView.h"
#include "support/RuntimeTest.h"

namespace tavelin {

/// A RuntimeTest with the shipped art loaded and an active window off screen. The window opens at
/// first use, so a test can set its options before, and opens anew after `restart`.
class StageTest : public RuntimeTest {
protected:
    StageTest();

    StageView& view();
    Ref<Stage> stage() { return &view().stage(); }
    Driver& driver();

    /// Adds symbols of the test's own; `symbols` is what an <art> element would hold.
    void addArt(const QByteArray& symbols);
    /// The colour 0xRRGGBB that the window shows at a point of the stage.
    quint32 colorAt(QPointF point);
    /// Saves the window as <name>.png in the folder TAVELIN_SHOTS names, when that is set.
    void saveShot(const QString& name);

    /// Every `T` on the stage that shows, parents first; with a name, only those of that name.
    template <class T = DisplayObject>
    std::vector<Ref<T>> findAll(const QString& name = {}) {
        std::vector<Ref<T>> found;
        for (const Ref<DisplayObject>& object : showing()) {
            if (Ref<T> match = object.as<T>(); match && (name.isNull() || match->name() == name))
                found.push_back(match);
        }
        return found;
    }
    /// The first of them; empty when there is none.
    template <class T = DisplayObject>
    Ref<T> find(const QString& name = {}) {
        const auto found = findAll<T>(name);
        return found.empty() ? nullptr : found.front();
    }

private:
    std::vector<Ref<DisplayObject>> showing();
};

} // namespace tavelin
