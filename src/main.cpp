// main.cpp: the penrill program.
#include "penrill.h"

int main(int argc, char** argv) { return penrill::runMain(argc, argv); }
