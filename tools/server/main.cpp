#include "runtime/core/Errors.h"
#include "server/StandInServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace tavelin;
    const QCoreApplication application(argc, argv);

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        "A stand-in for the survey server and the version service, on the loopback address.\n"
        "Once it listens, it prints its address as one line.");
    arguments.addHelpOption();
    arguments.addOptions({
        {"api-key", "The service key that requests must carry.", "KEY"},
        {"received", "Where the filled forms and their files are written.", "DIR"},
        {"data", "The sample data.", "DIR", SampleData::defaultFolder()},
        {"port", "The port; any free one by default.", "PORT", "0"},
        {"uplink", "Bytes a second that the link carries to the server; 0 for any.", "RATE", "0"},
        {"downlink", "Bytes a second that it carries back; 0 for any.", "RATE", "0"},
        {"fault",
         "Misbehaves for every request to ENDPOINT (all, when empty): bomb (a gzip reply that "
         "unpacks to CODE MiB of zeros), endless (zeros without a length) or packed (the true "
         "reply, gzip). May be repeated.",
         "KIND:ENDPOINT:CODE"},
    });
    arguments.process(application);

    try {
        bool isPort = false;
        const quint16 port = arguments.value("port").toUShort(&isPort);
        if (!isPort)
            throw TextMessage("--port must be a number from 0 to 65535");
        if (arguments.value("api-key").isEmpty() || arguments.value("received").isEmpty())
            throw TextMessage("--api-key and --received are required");
        bool isUplink = false;
        bool isDownlink = false;
        const SlowLink::Rates rates{.uplink = arguments.value("uplink").toLongLong(&isUplink),
                                    .downlink =
                                        arguments.value("downlink").toLongLong(&isDownlink)};
        if (!isUplink || !isDownlink || rates.uplink < 0 || rates.downlink < 0)
            throw TextMessage("--uplink and --downlink must be numbers of bytes a second");
        StandInServer server({.apiKey = arguments.value("api-key"),
                              .receivedFolder = arguments.value("received"),
                              .dataFolder = arguments.value("data"),
                              .port = port});
        server.limitLink(rates);
        for (const QString& given : arguments.values("fault")) {
            static const QMap<QString, Fault::Kind> kinds{
                {"bomb", Fault::Bomb}, {"endless", Fault::Endless}, {"packed", Fault::Packed}};
            const QStringList parts = given.split(u':');
            if (parts.size() != 3 || !kinds.contains(parts[0]))
                throw TextMessage(
                    "--fault takes bomb, endless or packed, an endpoint and a number");
            server.misbehave(
                {.kind = kinds[parts[0]], .endpoint = parts[1], .code = parts[2].toInt()});
        }
        std::puts(qUtf8Printable(server.url()));
        std::fflush(stdout);
        return QCoreApplication::exec();
    } catch (const Error& error) {
        std::fprintf(stderr, "tavelin-server: %s\n", error.what());
        return 1;
    }
}
