/*
 * Opens the window and its driver on first use and finds them again through the service registry.
 * As restart discards services, the next call to view or driver builds new ones, so references
 * from before a restart must not be kept.
 */
#include "support/StageTest.h"

#include "runtime/art/ArtLibrary.h"
#include "runtime/host/Application.h"

#include <QCoreApplication>
#include <QDir>

namespace tavelin {

namespace {

// Goes depth first and adds a parent before its children. A hidden object is skipped with
// everything below it, even children that are visible themselves.
void collectShowing(const DisplayObject& parent, std::vector<Ref<DisplayObject>>& found) {
    for (const Ref<DisplayObject>& child : parent.childView()) {
        if (child->visible()) {
            found.push_back(child);
            collectShowing(*child, found);
        }
    }
}

} // namespace

StageTest::StageTest() {
    ArtLibrary::loadBuiltIn();
}

StageView& StageTest::view() {
    if (StageView* open = existingService<StageView>())
        return *open;
    ArtLibrary::loadBuiltIn();
    StageView& opened = StageView::open();
    QCoreApplication::processEvents();
    service<Application>().setActive(true);
    return opened;
}

Driver& StageTest::driver() {
    if (Driver* known = existingService<Driver>())
        return *known;
    return provideService<Driver>(std::make_unique<Driver>(clock(), view().stage()));
}

void StageTest::addArt(const QByteArray& symbols) {
    ArtLibrary::loadBuiltIn();
    ArtLibrary::load("<art>" + symbols + "</art>", "test.xml");
}

quint32 StageTest::colorAt(QPointF point) {
    // The view matrix turns stage coordinates into window pixels, and the mask drops the alpha
    // byte, so opaque red gives 0xFF0000.
    return driver().shot().pixel(stage()->viewMatrix().map(point).toPoint()) & 0xFFFFFF;
}

void StageTest::saveShot(const QString& name) {
    const QString folder = qEnvironmentVariable("TAVELIN_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        driver().shot().save(QDir(folder).filePath(name + ".png"));
}

std::vector<Ref<DisplayObject>> StageTest::showing() {
    std::vector<Ref<DisplayObject>> found;
    collectShowing(*stage(), found);
    return found;
}

} // namespace tavelin
