#pragma once

#include <QDialog>
#include <QPrinter>

#include "listingpainter.h"

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QProgressBar;
class QStatusBar;
class QToolBar;

// The listing's preview window: pages through the listing, zooms, prints it
// on a chosen printer and saves it as a PDF file. It fills the desktop's work
// area and cannot be resized; closing it ends the report's print call.
class TFrm_PreviewQuickReport final : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kZoomStep = 10;
    static constexpr int kSmallestZoom = 10;

    TFrm_PreviewQuickReport(const listing::ListingPainter& painter, QWidget* parent = nullptr);
    ~TFrm_PreviewQuickReport() override;

    // "Lista de Destinos.PDF": the name the save dialog proposes.
    static QString NomeArquivoProposto(const QString& reportTitle);
    // A file dialog filter in the "text|*.EXT" form as a Qt name filter.
    static QString FiltroQt(const QString& filter);

    int ZoomPercentual() const noexcept { return mZoom; }
    int PaginaAtual() const;
    int TotalPaginas() const;
    QAction* Act_Anterior() const noexcept { return mAnterior; }
    QAction* Act_Proximo() const noexcept { return mProximo; }
    QAction* Act_ZoomIn() const noexcept { return mZoomIn; }
    QAction* Act_ZoomOut() const noexcept { return mZoomOut; }
    QAction* Act_Salvar() const noexcept { return mSalvar; }
    QAction* Act_Imprimir() const noexcept { return mImprimir; }
    QString TextoStatus() const;
    QString TextoPagina() const;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CriarAcoes();
    void CarregarDicas();
    bool TratarTecla(const QKeyEvent& event);
    void Rolar(Qt::Orientation orientation, int direction);

    void QRPreview1PaintRequested(QPrinter* printer);
    void QRPreview1PageAvailable(int pages);
    void QRPreview1ProgressUpdate(int percent);
    void AtualizarStatus();
    void IrParaPagina(int page);

    void Act_AnteriorExecute();
    void Act_ProximoExecute();
    void Act_ZoomInExecute();
    void Act_ZoomOutExecute();
    void Act_SalvarExecute();
    void Act_ImprimirExecute();

    const listing::ListingPainter& mPainter;
    QPrinter mPrinter;
    QToolBar* Bar_Ferramentas = nullptr;
    QPrintPreviewWidget* QRPreview1 = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* mPainelEstado = nullptr;
    QLabel* mPainelPagina = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QAction* mAnterior = nullptr;
    QAction* mProximo = nullptr;
    QAction* mZoomIn = nullptr;
    QAction* mZoomOut = nullptr;
    QAction* mSalvar = nullptr;
    QAction* mImprimir = nullptr;
    QString mEstado;
    int mZoom = 100;
    bool mPrimeiraPaginaPendente = true;
};
