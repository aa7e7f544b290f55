/*
 * Holds all credential entries in one keychain secret, as a QDataStream turned into base64 text.
 * `read` blocks in a nested event loop until its job ends or the patience runs out, while `write`
 * only starts a job and returns. The listener for EXITING therefore gives the last job time to
 * finish. A failed or late read ends in a warning and empty entries.
 */
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/host/Application.h"
#include "runtime/io/CredentialStore.h"
#include "runtime/io/File.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace tavelin {

namespace {

// Real milliseconds. Reading may wait for the user to unlock the keychain.
constexpr int readPatience = 60'000;
constexpr int exitPatience = 5'000;

void warn(const QString& reason) {
    Log::warning("No credential store; credentials stay in memory for this run: " + reason);
}

/// All entries are one secret: a keychain cannot be listed, and ids that belong together then
/// change together.
class KeychainCredentialStore final : public CredentialStore, public Object {
public:
    KeychainCredentialStore() {
        service<Application>().addEventListener(
            Application::EXITING, this, [this] { waitForLastJob(exitPatience); },
            std::numeric_limits<int>::min());
    }

    Entries read() override {
        // Shared with the job's handler, which may still run after `read` has stopped waiting and
        // returned.
        const auto secret = std::make_shared<QString>();
        start<QKeychain::ReadPasswordJob>([secret](QKeychain::ReadPasswordJob& job) {
            QObject::connect(&job, &QKeychain::Job::finished,
                             [secret, &job] { *secret = job.textData(); });
        });
        waitForLastJob(readPatience);
        Entries entries;
        QDataStream stream(QByteArray::fromBase64(secret->toLatin1()));
        // Must match the version set in `write`, whichever Qt either runs with.
        stream.setVersion(QDataStream::Qt_6_4);
        stream >> entries;
        return entries;
    }

    void write(const Entries& entries) override {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_6_4);
        stream << entries;
        start<QKeychain::WritePasswordJob>([&](QKeychain::WritePasswordJob& job) {
            job.setTextData(QString::fromLatin1(bytes.toBase64()));
        });
    }

private:
    // QtKeychain runs its jobs one after the other, and each deletes itself.
    template <class Job, class Prepare>
    void start(const Prepare& prepare) {
        auto* job = new Job(QStringLiteral("Tavelin"));
        const QByteArray folder = File::applicationStorageDirectory().path().toUtf8();
        // Each storage folder gets its own key, so runs with different folders don't share a
        // secret.
        job->setKey(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex());
        // Without a keychain the job fails, rather than keeping the secret as plain text.
        job->setInsecureFallback(false);
        prepare(*job);
        QObject::connect(job, &QKeychain::Job::finished, &watcher_, [this, job] {
            // A missing entry is normal before the first write, so it gives no warning.
            if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
                warn(job->errorString());
            // An earlier job may finish after a newer one has started, which must then stay the
            // one waited for.
            if (lastJob_ == job)
                lastJob_.clear();
        });
        lastJob_ = job;
        job->start();
    }

    void waitForLastJob(int patience) {
        if (!lastJob_)
            return;
        QEventLoop loop;
        // Jobs run in order, so the end of the last one means that the earlier ones are done too.
        QObject::connect(lastJob_, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(patience, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // The handler from `start` was connected before the loop's and clears this first, so a job
        // still here has run out of time.
        if (lastJob_)
            warn("it does not answer");
    }

    QObject watcher_;
    QPointer<QKeychain::Job> lastJob_;
};

} // namespace

std::unique_ptr<CredentialStore> CredentialStore::createDefault() {
    return std::make_unique<KeychainCredentialStore>();
}

} // namespace tavelin
