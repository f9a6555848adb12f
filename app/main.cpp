/*
 * Turns the command line into Options and passes control to the headless or the window run, whose
 * result becomes the exit status; a bad command line gives 2.
 */
#include "app/driver/Options.h"
#include "app/headless/HeadlessRun.h"
#include "app/window/WindowRun.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<Options> options = Options::parse(args, error);
    if (!options) {
        std::cerr << "mirevale: " << error << std::endl;
        return 2;
    }
    // Tested before the mode, so help wins over headless.
    if (options->help) {
        std::cout << Options::usage();
        return 0;
    }
    if (options->headless)
        return runHeadless(*options, std::cin, std::cout, std::cerr);
    return runWindow(*options, std::cout, std::cerr);
}
