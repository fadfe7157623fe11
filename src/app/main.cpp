/*
 * Starts the game if the command line allows it, and turns the outcome into an exit code.
 */
#include "app/DesktopApp.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    // Skips the program's name; the views point into argv, which lasts as long as main.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const app::DesktopApp::Launch launch = app::DesktopApp::readCommandLine(arguments);
    if (!launch.start) {
        (launch.exitCode == 0 ? std::cout : std::cerr) << launch.message;
        return launch.exitCode;
    }
    try {
        app::DesktopApp program;
        program.run();
    } catch (const std::exception& error) {
        std::cerr << "marching-orders: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
