/*
 * Passes the command line and the standard streams to runProgram, whose result becomes the exit
 * status.
 */
#include "sdl/Program.h"

#include <iostream>

int main(int argc, char** argv)
{
    // Leaves out the program's name. With an argc of 0 the minimum is 0 too, which gives an empty
    // range and not one that starts past its end.
    const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    return static_cast<int>(quelmar::host::runProgram(words, {std::cin, std::cout, std::cerr}));
}
