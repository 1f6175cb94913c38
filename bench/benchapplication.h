#pragma once

#include <cstdlib>

#include "benchsupport.h"

// The one Qt application of a benchmark of Qt code (QApplication, or
// QGuiApplication where no widget is drawn), offscreen, made on first use in
// the benchmark's own program folder.
template <class Application> Application& BenchApplication()
{
    static int argc = 1;
    static char nome[] = "letreiro_bench";
    static char* argv[] = {nome, nullptr};
    static Application* aplicacao = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        BenchProgramDirectory();
        return new Application(argc, argv);
    }();
    return *aplicacao;
}
