#pragma once
// praxilandor-cli: the command-line front end on the same engine and file formats.

namespace praxi::cli {

// Runs the command line; returns the process exit code (0 ok, 1 refusal, 2 bad usage or file).
int Ejecutar(int argc, char** argv);

} // namespace praxi::cli
