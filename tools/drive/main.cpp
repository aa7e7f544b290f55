/*
 * Runs the application without a screen and works it from standard input, one command a line, with
 * one line of JSON on standard output for each. The services are put in place before the launch,
 * and time is a virtual clock that the commands advance.
 */
#include "drive/Commands.h"
#include "drive/FileCredentialStore.h"
#include "drive/StandInDevices.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Services.h"
#include "runtime/host/Host.h"
#include "screens/Launch.h"

#include <QDateTime>
#include <QJsonDocument>

#include <iostream>
#include <string>

namespace tavelin {
namespace {

void drive(const QString& credentialsFile, const QString& picture) {
    auto& clock =
        provideService<Clock>(std::make_unique<VirtualClock>(QDateTime::currentMSecsSinceEpoch()));
    provideStandInDevices(picture);
    if (!credentialsFile.isEmpty())
        provideService<CredentialStore>(std::make_unique<FileCredentialStore>(credentialsFile));

    Stage& stage = launchTavelin().stage();
    ArtLibrary::verify();
    Driver driver(clock, stage);
    driver.wait(0);

    Commands commands(driver, stage);
    // The flag is tested before reading, so that after a quit no further line is waited for. The
    // end of the input ends the loop too.
    for (std::string line; !commands.hasQuit() && std::getline(std::cin, line);) {
        const QJsonDocument answer(commands.execute(QString::fromStdString(line)));
        // std::endl flushes, so a program at the other end of a pipe has the answer before it
        // sends its next line.
        std::cout << answer.toJson(QJsonDocument::Compact).constData() << std::endl;
    }
}

} // namespace
} // namespace tavelin

int main(int argc, char** argv) {
    // Qt picks its platform plug-in when the application object is made, so this has to be set
    // earlier.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tavelin::CommandLine commandLine(
        {{"credentials", "a file that stands in for the credential store", "FILE"},
         {"camera", "a picture that a camera takes; without it there is none", "FILE"}});
    return tavelin::Host::main(argc, argv, commandLine, [&] {
        tavelin::drive(commandLine.value("credentials"), commandLine.value("camera"));
    });
}
