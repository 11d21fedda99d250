/*
 * Hands the command line to runBenchmarks and returns its exit code.
 */
#include "figures.h"

int main(int argc, char** argv)
{
    return talvs::runBenchmarks(argc, argv);
}
