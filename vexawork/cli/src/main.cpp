// The program entry of vexacli, the console front end.
#include "CliApp.hpp"

#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return vexa::cli::RunCli(args);
}
