/*
 * Hands control to the host, whose callback launches the application before entering its run loop.
 */
#include "runtime/host/Host.h"
#include "screens/Launch.h"

int main(int argc, char** argv) {
    tavelin::CommandLine commandLine;
    return tavelin::Host::main(argc, argv, commandLine, [] {
        tavelin::launchTavelin();
        tavelin::Host::run();
    });
}
