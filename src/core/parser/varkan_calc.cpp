// varkan-calc: evaluates expressions from the command line or standard input.
#include <iostream>
#include <string>
#include <vector>

#include "core/parser/calculator.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return varkan::RunCalculator(args, std::cin, std::cout, std::cerr);
}
