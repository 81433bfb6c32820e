#pragma once
// The game behind Pellix.run and Pellix.stop: run takes the pellix command line (with
// `--host jvm`, the JVM that called, unless the line names another host) and returns its exit
// code; stop ends the running game after its frame, as SIGTERM would. The process's signal
// handlers stay the JVM's: a Java program stops the game with Pellix.stop.
void InstallJavaMain();
