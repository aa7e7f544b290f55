/*
 * Carries a program from its arguments to its exit status. The outer function parses before a
 * QApplication exists, fills the Options service, runs the body and turns exceptions into one
 * logged line and a failure status. Starting builds the run up in order, from the clock and the
 * storage folder to the window and its root. Running then drives the event loop from a single
 * timer until the window closes.
 */
#include "runtime/host/Host.h"

#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/PackagingDescriptor.h"
#include "runtime/host/Application.h"
#include "runtime/io/Credentials.h"
#include "runtime/io/DiskSync.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace tavelin {

namespace {

// Needs the QApplication: applicationDirPath depends on it, and AppDataLocation contains the
// application's name.
Options withDefaults(Options options) {
    if (options.appDir.isEmpty())
        options.appDir = QDir::cleanPath(QApplication::applicationDirPath() + "/../share/tavelin");
    if (options.storageDir.isEmpty())
        options.storageDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return options;
}

void makeStorageFolder(const QString& path) {
    if (QFileInfo(path).isDir())
        return;
    if (!QDir().mkpath(path))
        throw RuntimeError(QStringLiteral("The storage folder %1 cannot be made.").arg(path));
    // Only a folder made here is closed to other users; one that was there already keeps its
    // permissions.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

/// Two runs on one storage folder would each write their own archive over the other's.
struct StorageLock {
    StorageLock() {
        // A file that cannot be made, as on a full disk, must not keep the forms from uploading.
        if (file.open(QIODevice::ReadWrite, QFile::ReadOwner | QFile::WriteOwner) &&
            !claimFile(file))
            throw RuntimeError(
                QStringLiteral("Tavelin is already running with the storage folder %1.")
                    .arg(service<Options>().storageDir));
    }

    // Lies inside the storage folder, so makeStorageFolder has to come first. The file stays open
    // as long as the service lives.
    QFile file{service<Options>().storageDir + "/running.lock"};
};

} // namespace

int Host::main(int argc, char** argv, CommandLine& commandLine, const std::function<void()>& body) {
    try {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        const Options options = commandLine.parse(arguments);
        // The arguments have been parsed in full by now, so --help beside a wrong option still
        // ends in the error.
        if (commandLine.wantsHelp()) {
            std::fputs(qUtf8Printable(commandLine.helpText()), stdout);
            return EXIT_SUCCESS;
        }
        Log::printDebugLines(options.debug);

        QApplication::setApplicationName("Tavelin");
        const QApplication application(argc, argv);
        // Declared after the QApplication, so it runs before that is destroyed, also when the body
        // throws. The exit is announced first, while the services that its listeners may use still
        // exist.
        const auto end = qScopeGuard([] {
            service<Application>().announceExit();
            discardServices();
        });
        service<Options>() = withDefaults(options);
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::error(QString::fromUtf8(error.what()).simplified());
        return EXIT_FAILURE;
    }
}

StageView& Host::start(const QString& rootSymbol) {
    service<Clock>(); // Run time counts from here.
    const QString title = service<PackagingDescriptor>().entry("name");
    makeStorageFolder(service<Options>().storageDir);
    service<StorageLock>();
    ArtLibrary::loadBuiltIn();
    const Class* rootClass = ClassRegistry::find(rootSymbol);
    Credentials::load();

    StageView& view = StageView::open();
    view.setWindowTitle(title);
    view.stage().placeRoot(required(rootClass, "The root symbol"));
    // Comes after the root is built, so that listeners added in its constructor hear ACTIVATE.
    service<Application>().setActive(true);
    return view;
}

void Host::run() {
    QTimer wakeUp;
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.setSingleShot(true);
    // The next frame is never far, so a timer that input sets meanwhile is at most that late.
    QObject::connect(&wakeUp, &QTimer::timeout, [&] {
        EventLoop::runDue();
        // The wait is worked out anew after each run: with the next work due at 1016 and the clock
        // at 1000 it is 16 ms. Overdue work gives 0 instead of a negative interval.
        wakeUp.start(int(std::max<qint64>(EventLoop::nextDue() - service<Clock>().elapsed(), 0)));
    });
    wakeUp.start(0);

    // With the timer as context, the connection ends when this function returns.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &wakeUp,
                     [](Qt::ApplicationState state) {
                         service<Application>().setActive(state == Qt::ApplicationActive);
                     });

    // Checking the art that is not yet in use takes as long as the rest of the start.
    const QDeadlineTimer firstFrameDue(500);
    // The timer above keeps waking this wait, so the deadline is noticed even when no input
    // arrives and nothing is painted.
    while (existingService<StageView>()->paintCount() == 0 && !firstFrameDue.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    ArtLibrary::verify();

    // The window may have been closed during the wait above, and exec would then wait for a
    // closing that is already past.
    if (existingService<StageView>()->isVisible())
        QApplication::exec();
}

} // namespace tavelin
