#pragma once

#include <QApplication>
#include <cstdlib>

#include "benchsupport.h"

// The one QApplication of a benchmark of Qt code, offscreen, made on first
// use in the benchmark's own program folder.
inline QApplication& BenchApplication()
{
    static int argc = 1;
    static char nome[] = "letreiro_bench";
    static char* argv[] = {nome, nullptr};
    static QApplication* aplicacao = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        BenchProgramDirectory();
        return new QApplication(argc, argv);
    }();
    return *aplicacao;
}
