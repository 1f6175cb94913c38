// letreiro-cli listing: the printed destination listing of a project as a
// PDF file, page for page what the designer's preview saves, so an order can
// carry it without the designer being opened.
#include <QDateTime>
#include <QGuiApplication>
#include <climits>
#include <cstdlib>
#include <ostream>

#include "command.h"
#include "cp1252.h"
#include "dtm_destino.h"
#include "exportacaoprojeto.h"
#include "listingpainter.h"
#include "listingpdf.h"
#include "textos.h"
#include "usererror.h"

namespace {

std::string FullPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// The main window's title with this project open, as every page header shows it.
QString WindowTitle(const std::string& project)
{
    const std::string title =
        Texto("TITULO_PRINCIPAL") + " [ " + FromTerminal(FullPath(project)) + " ]";
    return QString::fromStdString(platform::Cp1252ToUtf8(title));
}

int RunListing(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream&)
{
    std::vector<std::string> argsLeft = rawArgs;
    const std::string output = TakeOutputOption(argsLeft);
    CliArgs args(argsLeft);
    const bool extras = args.Flag("extras");
    const auto positional = args.Finish();
    if (positional.size() != 1 || output.empty()) {
        throw UsageError("needs one project file and -o FILE");
    }
    const std::string& project = positional[0];
    TDtm_Destino dados;
    OpenProjectFileToLook(dados, project);
    dados.DefinirExtra(extras);
    dados.MontarRotulos(true);
    if (!dados.TemDados()) {
        throw platform::UserError(project
                                  + (extras ? " has no extra messages" : " has no destinations"));
    }
    listing::PositionFlags present{};
    for (PanelPosition position : ExportacaoProjeto::PosicoesDaTabela(dados)) {
        present[static_cast<std::size_t>(store::PanelOrder(position) - 1)] = true;
    }

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char program[] = "letreiro-cli";
    char* qtArgv[] = {program, nullptr};
    QGuiApplication app(argc, qtArgv);

    listing::ListingContent content{WindowTitle(project), QDateTime::currentDateTime(), present,
                                    listing::ReadListingRows(dados.Cds_Rotulos())};
    const listing::ListingPainter painter(std::move(content));
    const std::string file = WithDefaultExtension(output, ".PDF");
    listing::WriteListingPdf(painter, file);
    out << "wrote " << file << ": " << painter.PageCount()
        << (painter.PageCount() == 1 ? " page" : " pages") << ", " << painter.Content().rows.size()
        << (extras ? " extra messages" : " destinations") << "\n";
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND(
    "listing", "listing PROJECT.ov1 -o FILE.pdf [--extras]",
    "write the destination listing of a project (or its extra messages) as a PDF file", RunListing);
