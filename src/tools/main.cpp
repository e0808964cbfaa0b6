// main.cpp: the penrill program.
#include "run.h"

int main(int argc, char** argv) { return penrill::runMain(argc, argv); }
