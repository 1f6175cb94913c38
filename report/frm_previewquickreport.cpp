/*
 * Print-preview dialog for a listing. The preview widget asks for pages through paintRequested,
 * which draws them with the listing painter onto the shared printer. Each previewChanged then
 * refreshes the title, the page buttons and the status bar. Toolbar actions and keys move between
 * pages, zoom, save a PDF or print. Key presses are filtered from the preview widget and its
 * children so the dialog handles them before the view scrolls.
 */
#include "frm_previewquickreport.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "idiomas.h"
#include "listingpdf.h"
#include "previewicons.h"
#include "qtext.h"
#include "textos.h"
#include "textosfixos.h"
#include "usererror.h"

namespace {

// Language number English has, as IdiomaAtual returns it; PrintFailedText uses the same numbering.
constexpr int kEnglish = 2;

// The first part of the title is looked up in Portuguese and Spanish only.
QString TitlePrefix()
{
    const int idioma = TIdiomas::IdiomaAtual();
    if (idioma == kEnglish) {
        return ToQString(TextoPadrao("PREVIEW_TITLE", kEnglish));
    }
    return ToQString(Texto("PREVIEW_TITLE"));
}

QString PrintFailedText(int idioma)
{
    // Number 1 gives the Spanish sentence, English its own, and any other number the Portuguese
    // one.
    switch (idioma) {
    case 1:
        return QStringLiteral("No se pudo iniciar la impresión.");
    case kEnglish:
        return QStringLiteral("Printing could not be started.");
    default:
        return QStringLiteral("Não foi possível iniciar a impressão.");
    }
}

} // namespace

TFrm_PreviewQuickReport::TFrm_PreviewQuickReport(const listing::ListingPainter& painter,
                                                 QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      mPainter(painter), mPrinter(QPrinter::HighResolution)
{
    // The preview and the print dialog share this printer, so the page layout set here governs
    // both.
    mPrinter.setPageLayout(listing::ListingPainter::PageLayout());
    mPrinter.setDocName(listing::ReportTitle());
    setWindowTitle(listing::ReportTitle());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Bar_Ferramentas = new QToolBar(this);
    Bar_Ferramentas->setIconSize(QSize(32, 32));
    layout->addWidget(Bar_Ferramentas);
    // The widget renders onto mPrinter. Options chosen later in the print dialog are kept by the
    // same object.
    QRPreview1 = new QPrintPreviewWidget(&mPrinter, this);
    QRPreview1->setViewMode(QPrintPreviewWidget::SinglePageView);
    layout->addWidget(QRPreview1, 1);
    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    mPainelEstado = new QLabel(StatusBar);
    mPainelEstado->setFixedWidth(100);
    mPainelPagina = new QLabel(StatusBar);
    mPainelPagina->setFixedWidth(100);
    ProgressBar = new QProgressBar(StatusBar);
    ProgressBar->setFixedWidth(50);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    StatusBar->addWidget(mPainelEstado);
    StatusBar->addWidget(mPainelPagina);
    StatusBar->addWidget(ProgressBar);
    layout->addWidget(StatusBar);
    // The actions have to exist before the connections below: previewChanged leads to
    // AtualizarStatus, which enables and disables them.
    CriarAcoes();

    connect(QRPreview1, &QPrintPreviewWidget::paintRequested, this,
            &TFrm_PreviewQuickReport::QRPreview1PaintRequested);
    connect(QRPreview1, &QPrintPreviewWidget::previewChanged, this,
            [this] { QRPreview1PageAvailable(QRPreview1->pageCount()); });

    // The window sees the keys before the page view, which would scroll
    // with them.
    QRPreview1->installEventFilter(this);
    // Key presses go to the focused child, such as the view's viewport, so the filter is installed
    // on each child as well.
    for (QWidget* child : QRPreview1->findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    mEstado = ToQString(TextoEstadoPrevia(TIdiomas::IdiomaAtual(), EstadoPrevia::Pronto));

    // The dialog takes the available area of the parent's screen, or of its own when there is no
    // parent. setFixedSize must follow, because it locks the size just set.
    if (const QScreen* tela = parent ? parent->screen() : screen()) {
        setGeometry(tela->availableGeometry());
    }
    setFixedSize(size());
}

TFrm_PreviewQuickReport::~TFrm_PreviewQuickReport() = default;

void TFrm_PreviewQuickReport::CriarAcoes()
{
    // Actions start with an icon and no text. CarregarDicas gives them words each time the dialog
    // is shown.
    auto add = [this](PreviewIcon icon, void (TFrm_PreviewQuickReport::*slot)()) {
        auto* action = new QAction(DrawPreviewIcon(icon), QString(), this);
        connect(action, &QAction::triggered, this, slot);
        Bar_Ferramentas->addAction(action);
        return action;
    };
    mAnterior = add(PreviewIcon::Anterior, &TFrm_PreviewQuickReport::Act_AnteriorExecute);
    mProximo = add(PreviewIcon::Proximo, &TFrm_PreviewQuickReport::Act_ProximoExecute);
    Bar_Ferramentas->addSeparator();
    mZoomIn = add(PreviewIcon::ZoomIn, &TFrm_PreviewQuickReport::Act_ZoomInExecute);
    mZoomOut = add(PreviewIcon::ZoomOut, &TFrm_PreviewQuickReport::Act_ZoomOutExecute);
    Bar_Ferramentas->addSeparator();
    mSalvar = add(PreviewIcon::Salvar, &TFrm_PreviewQuickReport::Act_SalvarExecute);
    mImprimir = add(PreviewIcon::Imprimir, &TFrm_PreviewQuickReport::Act_ImprimirExecute);
    // Zoom in has no shortcut here; Ctrl+PageUp reaches it through TratarTecla.
    mZoomOut->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    mSalvar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Stay disabled until AtualizarStatus knows the page count.
    mAnterior->setEnabled(false);
    mProximo->setEnabled(false);
}

void TFrm_PreviewQuickReport::CarregarDicas()
{
    const std::pair<QAction*, const char*> hints[] = {
        {mAnterior, "PREVIEW_HINT_ANT"}, {mProximo, "PREVIEW_HINT_PRX"},
        {mZoomIn, "PREVIEW_HINT_ZIN"},   {mZoomOut, "PREVIEW_HINT_ZOU"},
        {mSalvar, "PREVIEW_HINT_PDF"},   {mImprimir, "PREVIEW_HINT_PRINT"},
    };
    // One keyed text serves as label, tooltip and status tip. Reloading it on every show follows
    // the current language.
    for (const auto& [action, key] : hints) {
        const QString hint = ToQString(Texto(key));
        action->setText(hint);
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
}

QString TFrm_PreviewQuickReport::NomeArquivoProposto(const QString& reportTitle)
{
    // Example: "Vendas" gives "Vendas.PDF". An empty title gives ".PDF".
    return reportTitle + QStringLiteral(".PDF");
}

QString TFrm_PreviewQuickReport::FiltroQt(const QString& filter)
{
    // "Arquivo PDF (*.pdf)|*.PDF" becomes "Arquivo PDF (*.pdf *.PDF)": the
    // patterns of both halves, since names are case-sensitive here.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Captures the list inside a parenthesis at the end of the description, such as "*.pdf" in
    // "Arquivo PDF (*.pdf)".
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\(([^()]*)\\)\\s*$"));
    // Parts are taken as description and pattern pairs. A last part without a partner is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        QStringList patterns;
        const QRegularExpressionMatch match = trailingPatterns.match(text);
        if (match.hasMatch()) {
            // The list in parentheses may be separated by spaces or semicolons.
            patterns = match.captured(1).split(QRegularExpression(QStringLiteral("[\\s;]+")),
                                               Qt::SkipEmptyParts);
            text.truncate(match.capturedStart());
        }
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // A pattern already listed is not added again: "Arquivo PDF (*.pdf)|*.pdf" becomes
            // "Arquivo PDF (*.pdf)".
            if (!patterns.contains(pattern.trimmed())) {
                patterns << pattern.trimmed();
            }
        }
        filters << text.trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                       + QLatin1Char(')');
    }
    // Qt separates the filters in one string with ";;".
    return filters.join(QStringLiteral(";;"));
}

int TFrm_PreviewQuickReport::PaginaAtual() const
{
    return QRPreview1->currentPage();
}

int TFrm_PreviewQuickReport::TotalPaginas() const
{
    return QRPreview1->pageCount();
}

QString TFrm_PreviewQuickReport::TextoStatus() const
{
    return mPainelEstado->text();
}

QString TFrm_PreviewQuickReport::TextoPagina() const
{
    return mPainelPagina->text();
}

// The flag makes the first previewChanged after a show reset the zoom. updatePreview makes the
// widget request the pages again.
void TFrm_PreviewQuickReport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CarregarDicas();
    mPrimeiraPaginaPendente = true;
    QRPreview1->updatePreview();
}

// The status shows busy while the painter draws. When Print returns false, the busy text stays and
// the finished text is not set.
void TFrm_PreviewQuickReport::QRPreview1PaintRequested(QPrinter* printer)
{
    mEstado = ToQString(TextoEstadoPrevia(TIdiomas::IdiomaAtual(), EstadoPrevia::Ocupado));
    // The painter reports progress in percent, which goes to the status bar.
    if (!mPainter.Print(*printer, [this](int percent) { QRPreview1ProgressUpdate(percent); })) {
        return;
    }
    mEstado = ToQString(TextoEstadoPrevia(TIdiomas::IdiomaAtual(), EstadoPrevia::Concluido));
}

void TFrm_PreviewQuickReport::QRPreview1PageAvailable(int pages)
{
    // Only the first page change after a show resets the zoom to 100 percent, so later repaints
    // keep the user's zoom.
    if (mPrimeiraPaginaPendente) {
        mPrimeiraPaginaPendente = false;
        mZoom = 100;
        QRPreview1->setZoomFactor(mZoom / 100.0);
        AtualizarStatus();
    }
    const int idioma = TIdiomas::IdiomaAtual();
    QString title = TitlePrefix();
    if (!listing::ReportTitle().isEmpty()) {
        title += QStringLiteral(" [") + listing::ReportTitle() + QLatin1Char(']');
    }
    // Example: report title "Vendas" gives "<prefix> [Vendas]" followed by the page-count suffix.
    // Without a report title, the brackets are left out.
    setWindowTitle(title + ToQString(SufixoPaginasPrevia(idioma, pages)));
    AtualizarStatus();
}

void TFrm_PreviewQuickReport::QRPreview1ProgressUpdate(int percent)
{
    // A value of 100 or more empties the bar, so it shows nothing once drawing ends.
    ProgressBar->setValue(percent >= 100 ? 0 : percent);
}

void TFrm_PreviewQuickReport::AtualizarStatus()
{
    const int page = PaginaAtual();
    // Previous is enabled only past page 1, and next only before the last page. Example: page 2 of
    // 5 enables both; page 5 of 5 only previous.
    mAnterior->setEnabled(page > 1);
    mProximo->setEnabled(page < TotalPaginas());
    mPainelEstado->setText(mEstado);
    // Reads as "<PREVIEW1> 2 <PREVIEW2> 5" for page 2 of 5.
    mPainelPagina->setText(ToQString(Texto("PREVIEW1")) + QLatin1Char(' ') + QString::number(page)
                           + QLatin1Char(' ') + ToQString(Texto("PREVIEW2")) + QLatin1Char(' ')
                           + QString::number(TotalPaginas()));
}

void TFrm_PreviewQuickReport::IrParaPagina(int page)
{
    // Pending events, such as a repaint of the preview, run before the page range is checked.
    QCoreApplication::processEvents();
    // A page outside 1 to the count is ignored, but the status is still refreshed. For example,
    // End on a preview with no pages asks for page 0 and stays put.
    if (page >= 1 && page <= TotalPaginas()) {
        QRPreview1->setCurrentPage(page);
    }
    AtualizarStatus();
}

void TFrm_PreviewQuickReport::Act_AnteriorExecute()
{
    if (PaginaAtual() > 1) {
        IrParaPagina(PaginaAtual() - 1);
    }
}

void TFrm_PreviewQuickReport::Act_ProximoExecute()
{
    if (PaginaAtual() < TotalPaginas()) {
        IrParaPagina(PaginaAtual() + 1);
    }
}

void TFrm_PreviewQuickReport::Act_ZoomInExecute()
{
    QCoreApplication::processEvents();
    // Zoom is kept in percent and the widget takes a factor: 100 gives 1.0. Zooming in has no
    // upper bound here.
    mZoom += kZoomStep;
    QRPreview1->setZoomFactor(mZoom / 100.0);
}

void TFrm_PreviewQuickReport::Act_ZoomOutExecute()
{
    QCoreApplication::processEvents();
    // Zooming out stops once mZoom is no longer above kSmallestZoom.
    if (mZoom > kSmallestZoom) {
        mZoom -= kZoomStep;
        QRPreview1->setZoomFactor(mZoom / 100.0);
    }
}

void TFrm_PreviewQuickReport::Act_SalvarExecute()
{
    const int idioma = TIdiomas::IdiomaAtual();
    QFileDialog dialog(this, ToQString(TituloSalvarPdf(idioma)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The filter text comes in "description|patterns" form and is turned into Qt's form. The
    // default suffix is added to a name typed without one.
    dialog.setNameFilter(FiltroQt(ToQString(FiltroSalvarPdf(idioma))));
    dialog.setDefaultSuffix(QStringLiteral("PDF"));
    dialog.selectFile(NomeArquivoProposto(listing::ReportTitle()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    try {
        // The chosen name is converted to the file system's encoding by QFile::encodeName.
        listing::WriteListingPdf(mPainter,
                                 QFile::encodeName(dialog.selectedFiles().first()).toStdString());
    } catch (const platform::UserError& e) {
        // what() is Windows-1252, so the message goes through ToQString. Exceptions other than
        // UserError are not caught here.
        QMessageBox::critical(this, windowTitle(), ToQString(e.what()));
    }
}

void TFrm_PreviewQuickReport::Act_ImprimirExecute()
{
    // The dialog edits mPrinter itself, so the choices also apply to the preview's printer.
    QPrintDialog dialog(&mPrinter, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!mPainter.Print(mPrinter)) {
        QMessageBox::critical(this, windowTitle(), PrintFailedText(TIdiomas::IdiomaAtual()));
    }
}

void TFrm_PreviewQuickReport::Rolar(Qt::Orientation orientation, int direction)
{
    auto* view = QRPreview1->findChild<QAbstractScrollArea*>();
    if (!view) {
        return;
    }
    QScrollBar* bar =
        orientation == Qt::Horizontal ? view->horizontalScrollBar() : view->verticalScrollBar();
    // Each step moves a tenth of the scroll range. Example: a range of 0 to 1000 moves 100 per key
    // press.
    bar->setValue(bar->value() + direction * (bar->maximum() - bar->minimum()) / 10);
}

bool TFrm_PreviewQuickReport::TratarTecla(const QKeyEvent& event)
{
    // Only Ctrl, Alt and Shift are compared; other modifiers, such as the keypad flag, are masked
    // away. A key with Shift matches no case below and is left to Qt.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const int key = event.key();
    // Without modifiers: Escape closes, Page Up and Page Down change the page, and Home and End go
    // to the first and last page. A true result means the key was used.
    if (modifiers == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_PageUp:
            Act_AnteriorExecute();
            return true;
        case Qt::Key_PageDown:
            Act_ProximoExecute();
            return true;
        case Qt::Key_Home:
            IrParaPagina(1);
            return true;
        case Qt::Key_End:
            IrParaPagina(TotalPaginas());
            return true;
        default:
            return false;
        }
    }
    if (modifiers == Qt::ControlModifier && key == Qt::Key_PageUp) {
        Act_ZoomInExecute();
        return true;
    }
    if (modifiers == Qt::ControlModifier && key == Qt::Key_PageDown) {
        Act_ZoomOutExecute();
        return true;
    }
    if (modifiers == Qt::AltModifier) {
        switch (key) {
        case Qt::Key_Left:
            Rolar(Qt::Horizontal, -1);
            return true;
        case Qt::Key_Right:
            Rolar(Qt::Horizontal, 1);
            return true;
        case Qt::Key_Up:
            Rolar(Qt::Vertical, -1);
            return true;
        case Qt::Key_Down:
            Rolar(Qt::Vertical, 1);
            return true;
        default:
            return false;
        }
    }
    return false;
}

bool TFrm_PreviewQuickReport::eventFilter(QObject* watched, QEvent* event)
{
    // A key the dialog handles stops here, so the preview never scrolls with it. Any other event
    // goes on unchanged.
    if (event->type() == QEvent::KeyPress && TratarTecla(static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrm_PreviewQuickReport::keyPressEvent(QKeyEvent* event)
{
    // Keys that reach the dialog itself get the same handling as those taken from the preview.
    if (TratarTecla(*event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
