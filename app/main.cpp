/*
 * Passes the arguments, standard streams and a window mode to FrontEnd::run, returning its result.
 */
#include <iostream>

#include "app/desktop/DesktopWindowMode.h"
#include "app/headless/FrontEnd.h"

int main(int argc, char** argv) {
    frontend::DesktopWindowMode window;
    return frontend::FrontEnd::run(argc, argv, std::cout, std::cerr, &window);
}
