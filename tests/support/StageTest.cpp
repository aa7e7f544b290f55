#include "support/StageTest.h"

#include "runtime/art/ArtLibrary.h"
#include "runtime/host/Application.h"

#include <QCoreApplication>
#include <QDir>

namespace tavelin {

namespace {

/// Exists once the art of this run is loaded.
struct ArtLoaded {};

void collectShowing(const DisplayObject& parent, std::vector<Ref<DisplayObject>>& found) {
    for (const Ref<DisplayObject>& child : parent.childView()) {
        if (child->visible()) {
            found.push_back(child);
            collectShowing(*child, found);
        }
    }
}

} // namespace

StageView& StageTest::view() {
    if (StageView* open = existingService<StageView>())
        return *open;
    loadArt();
    StageView& opened = StageView::open();
    driver_ = std::make_unique<Driver>(clock(), opened.stage());
    QCoreApplication::processEvents();
    service<Application>().setActive(true);
    return opened;
}

Driver& StageTest::driver() {
    view();
    return *driver_;
}

void StageTest::addArt(const QByteArray& symbols) {
    loadArt();
    ArtLibrary::load("<art>" + symbols + "</art>", "test.xml");
}

quint32 StageTest::colorAt(QPointF point) {
    return driver().shot().pixel(stage()->viewMatrix().map(point).toPoint()) & 0xFFFFFF;
}

void StageTest::saveShot(const QString& name) {
    const QString folder = qEnvironmentVariable("TAVELIN_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        driver().shot().save(QDir(folder).filePath(name + ".png"));
}

void StageTest::loadArt() {
    if (existingService<ArtLoaded>())
        return;
    ArtLibrary::loadBuiltIn();
    service<ArtLoaded>();
}

std::vector<Ref<DisplayObject>> StageTest::showing() {
    std::vector<Ref<DisplayObject>> found;
    collectShowing(*stage(), found);
    return found;
}

} // namespace tavelin
