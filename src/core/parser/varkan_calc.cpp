// varkan-calc: evaluates expressions from the command line or standard input.
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/parser/calculator.h"

int main(int argc, char** argv) {
    // Standard input and output are used only through the streams: without the synchronisation
    // with C stdio they are buffered, which makes reading lines several times faster.
    std::ios::sync_with_stdio(false);
    // Lines are evaluated as they are read. Typed at a terminal, each result shows before the
    // next line is read; otherwise the output is not flushed line by line, which would cost a
    // write to the system per line.
    if (!isatty(STDIN_FILENO)) std::cin.tie(nullptr);
    std::vector<std::string> args(argv + 1, argv + argc);
    return varkan::RunCalculator(args, std::cin, std::cout, std::cerr);
}
