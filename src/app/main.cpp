/*
 * Starts the program by handing the command line to runWorkbench and returning its exit code.
 */
#include "workbench/program_start.h"

int main(int argc, char **argv)
{
    return orvanto::runWorkbench(argc, argv);
}
