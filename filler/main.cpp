/*
 * Passes the arguments without the program's name to WINMAIN, whose result becomes the exit
 * status.
 */
#include <string>
#include <vector>

#include "filler/shell/app/program.h"

int main(int argc, char** argv) {
    return vireo::WINMAIN(std::vector<std::string>(argv + 1, argv + argc));
}
