#pragma once

#include <QString>
#include <memory>

// Closes the error report that the general error handler opens, noting its
// text; looks for it every 10 ms, `tentativas` times at the most.
void FecharRelatorio(std::shared_ptr<QString> texto, int tentativas = 200);
