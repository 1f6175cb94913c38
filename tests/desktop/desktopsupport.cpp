/*
 * Runs bash command lines for the desktop tests and quotes text for them. Shell wraps the command,
 * quoted by Quote, in `bash -c` under a 60-second timeout. It sends the command's output and
 * errors to files in a temporary folder and reads them back. MakeProject builds a project by
 * importing a two-row CSV through the build's letreiro-cli.
 */
#include "desktopsupport.h"

#include <cstdlib>
#include <stdexcept>
#include <sys/wait.h>

namespace desktoptest {

std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        // Each single quote closes the quoting, adds an escaped quote and reopens it: a'b becomes
        // 'a'\''b'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

testsupport::CliResult Shell(const std::string& command)
{
    testsupport::TempDir outputs;
    const std::string line = "timeout 60 bash -c " + Quote(command) + " >"
                             + Quote(outputs.File("out")) + " 2>" + Quote(outputs.File("err"))
                             + " </dev/null";
    const int raw = std::system(line.c_str());
    testsupport::CliResult result;
    // A command killed by a signal reports -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = testsupport::ReadFile(outputs.File("out"));
    result.err = testsupport::ReadFile(outputs.File("err"));
    return result;
}

void MakeProject(const testsupport::TempDir& dir, const std::string& path)
{
    testsupport::WriteFile(dir.File("rotas.csv"), "kind,number,position,rows,cols,text\r\n"
                                                  "D,1,F,8,128,CENTRO\r\n"
                                                  "D,2,F,8,128,JARDIM AMERICA\r\n");
    const auto made = testsupport::RunCli({"import", dir.File("rotas.csv"), "-o", path, "--force"});
    if (made.status != 0) {
        throw std::runtime_error("import failed: " + made.err);
    }
}

} // namespace desktoptest
