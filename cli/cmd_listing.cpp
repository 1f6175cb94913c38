// letreiro-cli listing: the printed destination listing of a project as a
// PDF file, page for page what the designer's preview saves, so an order can
// carry it without the designer being opened.
#include <QDateTime>
#include <climits>
#include <cstdlib>
#include <ostream>

#include "checktexts.h"
#include "command.h"
#include "dtm_destino.h"
#include "exportacaoprojeto.h"
#include "fittedmatrix.h"
#include "gravacaopainel.h"
#include "listingpainter.h"
#include "listingpdf.h"
#include "offscreengui.h"
#include "signpicture.h"
#include "textos.h"

using platform::Cp1252Text;
using platform::UserText;
using platform::Utf8Text;

namespace {

std::string FullPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// The main window's title with this project open, as every page header
// shows it; the path stays as the terminal wrote it.
QString WindowTitle(const std::string& project)
{
    return QString::fromStdString(ToTerminal(Texto("TITULO_PRINCIPAL")) + " [ " + FullPath(project)
                                  + " ]");
}

int RunListing(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> argsLeft = rawArgs;
    const std::string output = TakeOutputOption(argsLeft);
    CliArgs args(argsLeft);
    const bool extras = args.Flag("extras");
    const bool pictures = args.Flag("pictures");
    const bool force = args.Flag("force");
    const auto positional = args.Finish();
    if (positional.size() != 1 || output.empty()) {
        throw UsageError(UserText("CLI_PROJETO_E_ARQUIVO"));
    }
    const std::string& project = positional[0];
    const std::string file = output;
    CheckOutputFile(file, {project}, force);
    TDtm_Destino dados;
    // The listing reads labels; with pictures, the front panels' streams too.
    const int panelField = dados.Cds_DestinosExtras().RequireField("PAINEL");
    const int front = store::PanelNumber(PanelPosition::F);
    OpenProjectFileToLook(dados, project, err, [&](const store::MemTable& row) {
        const auto* panel = std::get_if<std::int32_t>(&row.Get(panelField));
        return pictures && panel && *panel == front;
    });
    dados.DefinirExtra(extras);
    dados.MontarRotulos(true);
    if (!dados.TemDados()) {
        throw CommandError(
            UserText(extras ? "CLI_SEM_EXTRAS" : "CLI_SEM_DESTINOS", {Utf8Text(project)}));
    }
    listing::PositionFlags present{};
    for (PanelPosition position : ExportacaoProjeto::PosicoesDaTabela(dados)) {
        present[static_cast<std::size_t>(store::PanelOrder(position) - 1)] = true;
    }

    const OffscreenGui gui;
    listing::ListingContent content{WindowTitle(project), QDateTime::currentDateTime(), present,
                                    listing::ReadListingRows(dados.Cds_Rotulos())};
    if (pictures) {
        // Slot 1 of the front panel, read when its row is drawn.
        content.frontPicture = [&dados](QPainter& painter, const QRectF& room,
                                        const listing::ListingRow& row) -> double {
            store::PainelGravado front;
            if (!store::LerPainel(dados, store::PanelNumber(PanelPosition::F), row.number.toInt(),
                                  front)) {
                return 0;
            }
            // A scrolling text is drawn whole, as one long strip.
            if (front.rolagem && front.ultimaColunaAcesa > front.colunas) {
                front.colunas = front.ultimaColunaAcesa;
            }
            SignPicture picture({front}, SignPictureOptions{});
            return PaintFittedMatrix(painter, picture.Matrix(0, 1), room).width();
        };
    }
    const listing::ListingPainter painter(std::move(content));
    listing::WriteListingPdf(painter, file);
    const auto rows = static_cast<long long>(painter.Content().rows.size());
    const int pages = painter.PageCount();
    out << ToTerminal(UserText(
        "CLI_LISTING_RESUMO",
        {Utf8Text(file), UserText(pages == 1 ? "CLI_PAGINAS_1" : "CLI_PAGINAS_N", {pages}),
         extras ? UserText(rows == 1 ? "CLI_MENSAGENS_EXTRAS_1" : "CLI_MENSAGENS_EXTRAS_N", {rows})
                : CheckTexts::Counted(false, static_cast<int>(rows))}))
        << "\n";
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND("listing", "CLI_USO_LISTING", "CLI_AJUDA_LISTING", RunListing);
