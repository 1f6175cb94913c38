#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class LabelCellDelegate;
class LabelTableModel;
class QAction;
class QMenu;
class QPushButton;
class QTableView;
class TDtm_Destino;

// The list of the project's numbers at the foot of the main window: one
// grid row per destination (or extra message), the number and then the label
// of each present panel, with the buttons that switch the kind, save the
// number being edited, remove the selected one and open the departure-time
// tool. It owns the data module; everything that touches the panel editors
// is an event that its owner handles.
class TFme_Destinos final : public QWidget {
    Q_OBJECT
  public:
    // Callbacks with the sender: the frame, or the grid for OnAbrirDestino.
    using Evento = std::function<void(QObject* sender)>;

    explicit TFme_Destinos(QWidget* parent = nullptr);
    ~TFme_Destinos() override;

    TDtm_Destino& Dados();
    // The list shows the table of a project document from now on (none: it
    // lets go of it); without one it keeps a table of its own.
    void UsarDados(TDtm_Destino* dados);
    bool AbrirTabela(const std::string& fileName);
    bool ReabrirTabela(const std::string& fileName);
    void Fechar();
    void MostrarDestinos();
    void MostrarExtras();
    void DefinirTipo(bool extra);
    void AplicarTextos();
    // The grid's popup in the current language.
    void AplicarTextosMenu();
    void CancelarEdicao();
    bool TabelaVazia();
    bool RotulosVazios();
    bool Extra() const noexcept { return mExtra; }

    // Enables the buttons and the grid by the events that are assigned.
    void AtualizarHabilitados();

    // The label columns after the number column, one per present position.
    void RemoverColunasDeRotulo();
    void AdicionarColuna(const std::string& field, int width);
    int LarguraColuna(int column) const;
    void DefinirLarguraColuna(int column, int width);
    int ContarColunas() const;
    std::string CampoDaColuna(int column) const;
    // The column's full title, and the one its header shows: the short
    // form with the address where the full one does not fit the width.
    QString TituloDaColuna(int column) const;
    QString TituloMostrado(int column) const;
    void DefinirTituloColuna(int column, const QString& title);
    // The grid sizes this one to fill its width; the user's width of it is never kept.
    bool ColunaAutoAjustada(int column) const;

    Evento OnSalvarDestino;
    Evento OnDestinoSalvo;
    Evento OnRemoverDestino;
    Evento OnAbrirDestino;
    Evento OnInserirAqui;
    Evento OnInserirNoFinal;
    Evento OnHorarioSaida;
    Evento OnTrocarTipo;

    // The owner may take over the kind and departure-time buttons: when set,
    // a click runs these instead of the frame's own handlers, which the
    // owner calls itself once its own work is done.
    std::function<void()> AoClicarTextoDestino;
    std::function<void()> AoClicarTextoExtra;
    std::function<void()> AoClicarHorarioSaida;

    // The user's handlers, as the buttons, keys and menu run them.
    void Btn_TextoDestinoClick();
    void Btn_TextoExtraClick();
    void Btn_HorarioSaidaClick();
    void Act_SalvarDestinoExecute();
    void Act_RemoveDestinoExecute();
    void Dbg_DestinosExtrasDblClick();
    void InserirNovoDestinoAqui1Click();
    void ExcluiresteDestino1Click();
    void AbrirnovoDestinonoFinal1Click();

    QPushButton* Btn_TextoDestino() const noexcept { return mBtnTextoDestino; }
    QPushButton* Btn_TextoExtra() const noexcept { return mBtnTextoExtra; }
    QPushButton* Btn_HorarioSaida() const noexcept { return mBtnHorarioSaida; }
    QPushButton* Btn_SalvarDestino() const noexcept { return mBtnSalvarDestino; }
    QPushButton* Btn_RemoveDestino() const noexcept { return mBtnRemoveDestino; }
    QAction* Act_SalvarDestino() const noexcept { return mActSalvarDestino; }
    QAction* Act_RemoveDestino() const noexcept { return mActRemoveDestino; }
    QTableView* Dbg_DestinosExtras() const noexcept { return mGrade; }
    QMenu* PopupMenu1() const noexcept { return mPopup; }
    QWidget* Panel1() const noexcept { return mPanel1; }
    LabelTableModel* Modelo() const noexcept { return mModelo; }

  signals:
    // A column's width was changed by the user (not by the program).
    void colunaRedimensionada(int column, int width);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Every position column gets its short title, shown where the width is
    // too small for the full one.
    void AjustarTitulos();
    void AjustarTitulo(int column);
    void MontarBotoes();
    void MontarGrade();
    void MontarMenu();
    void CentralizarBotoes();
    void SeguirLinhaAtual(int row);
    void AoMudarLinhaNaGrade(int row);
    void Disparar(const Evento& evento, QObject* sender);

    std::unique_ptr<TDtm_Destino> mProprios;
    TDtm_Destino* mDados = nullptr;
    bool mExtra = false;
    bool mAjustandoColunas = false;
    bool mSeguindoTabela = false;
    int mColunaPendente = -1;
    int mLarguraPendente = 0;

    QWidget* mBarra;
    QWidget* mPanel1;
    QPushButton* mBtnTextoDestino;
    QPushButton* mBtnTextoExtra;
    QPushButton* mBtnHorarioSaida;
    QPushButton* mBtnSalvarDestino;
    QPushButton* mBtnRemoveDestino;
    QAction* mActSalvarDestino;
    QAction* mActRemoveDestino;
    QTableView* mGrade;
    LabelTableModel* mModelo;
    LabelCellDelegate* mDelegate;
    QMenu* mPopup;
    QAction* mInserirAqui;
    QAction* mExcluirEste;
    QAction* mInserirNoFinal;
};
