#pragma once

// Qt's own texts (the file, print and preview dialogs, the standard buttons)
// in the program's language: 0 Portuguese, 1 Spanish, 2 English. The
// translations are the ones Qt ships; where they are missing Qt speaks
// English, and nothing else changes.
void CarregarTraducoesQt(int idioma);
