/*
 * Builds the font editor window: a font chooser with undo, redo and import at the top, the
 * repertoire and the drawing grid with its width spin box in the middle, two previews, and save
 * and close at the bottom. Strokes, width changes, restores and imports go to FontEditDocument as
 * history steps. The document's GlyphChanged and Reloaded signals come back to redraw the grid and
 * retype the previews, so the views follow the document, undo and redo included. mFont and
 * mCharacter name the glyph on show. ChooseFont reads the font and sizes the grid, and closing
 * asks whether to keep edits that are not yet saved.
 */
#include "tfrm_editorfontes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "flexled.h"
#include "glyphgridwidget.h"
#include "glyphimport.h"
#include "glyphpreview.h"
#include "iconesferramentas.h"
#include "mensagem.h"
#include "qtext.h"
#include "repertoirewidget.h"
#include "textos.h"
#include "usertexts.h"

#include "usererror.h"

namespace {

// The height of the drawing grid, in pixels: 18 per row of the tallest font.
constexpr int kGridRoom = 16 * 18;

} // namespace

TFrm_EditorFontes::TFrm_EditorFontes(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Frm_EditorFontes"));
    BuildLayout();
    ApplyTexts();
    // Connected after BuildLayout, since the handlers use the widgets it makes.
    connect(&mDocument, &FontEditDocument::GlyphChanged, this,
            [this](TTipoFonte font, unsigned char code) {
                // An undo brings the glyph it changes back into view.
                if (font != mFont) {
                    // ChooseFont also moves the combo box, the repertoire, the grid size and the
                    // previews to that font.
                    ChooseFont(font);
                }
                if (code != mCharacter) {
                    // ChooseCharacter shows the glyph itself, so ShowGlyph is called only on the
                    // other branch.
                    ChooseCharacter(code);
                } else {
                    ShowGlyph();
                }
                RetypePreview();
            });
    connect(&mDocument, &FontEditDocument::Reloaded, this, [this] {
        ShowGlyph();
        RetypePreview();
    });
    for (auto signal :
         {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged, &QUndoStack::cleanChanged}) {
        // Each of these stack signals refreshes undo, redo and Save. The Save button reads
        // HasEdits, which changes only through steps that also move the stack.
        connect(mDocument.History(), signal, this, [this] { UpdateHistoryButtons(); });
    }
    ChooseFont(tfLumivaria8x5);
    UpdateHistoryButtons();
}

void TFrm_EditorFontes::BuildLayout()
{
    auto* top = new QHBoxLayout;
    mFontLabel = new QLabel(this);
    mFontBox = new QComboBox(this);
    mFontBox->setObjectName(QStringLiteral("Cbx_Fonte"));
    // Items are numbered from 1, and each item's data holds the font number, which ChooseFont
    // finds again with findData.
    for (int f = 1; f <= kUltimaFonteUsavel; ++f) {
        std::string name;
        TFlexLed::NomeFonte(static_cast<TTipoFonte>(f), name);
        mFontBox->addItem(QStringLiteral("%1 - %2").arg(f).arg(ToQString(name)), f);
    }
    mFontLabel->setBuddy(mFontBox);
    mUndo = new QToolButton(this);
    mUndo->setObjectName(QStringLiteral("Btn_Desfazer"));
    mUndo->setIcon(DesenharIcone(IconeFerramenta::Desfazer));
    mRedo = new QToolButton(this);
    mRedo->setObjectName(QStringLiteral("Btn_Refazer"));
    mRedo->setIcon(DesenharIcone(IconeFerramenta::Refazer));
    mUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mRedo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    top->addWidget(mFontLabel);
    top->addWidget(mFontBox);
    top->addSpacing(12);
    top->addWidget(mUndo);
    top->addWidget(mRedo);
    top->addSpacing(12);
    mImport = new QPushButton(this);
    mImport->setObjectName(QStringLiteral("Btn_Importar"));
    mReplace = new QCheckBox(this);
    mReplace->setObjectName(QStringLiteral("Chk_Substituir"));
    top->addWidget(mImport);
    top->addWidget(mReplace);
    top->addStretch();
    connect(mImport, &QPushButton::clicked, this, [this] { Import(); });
    // Import calls the dialog through this member, so assigning another function changes where the
    // path comes from.
    AskFontFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(
            parent, KeyText("IMPORTAR_FONTES"), QString(),
            QStringLiteral("*.bdf *.pcf *.pcf.gz *.otb *.ttf *.otf *.ttc;;*"));
    };
    // activated fires only on the user's choice, not on ChooseFont's setCurrentIndex, so choosing
    // a font does not loop back here.
    connect(mFontBox, &QComboBox::activated, this, [this](int index) {
        ChooseFont(static_cast<TTipoFonte>(mFontBox->itemData(index).toInt()));
    });
    connect(mUndo, &QToolButton::clicked, this, [this] { Undo(); });
    connect(mRedo, &QToolButton::clicked, this, [this] { Redo(); });

    mRepertoireBox = new QGroupBox(this);
    auto* repertoireLayout = new QVBoxLayout(mRepertoireBox);
    mRepertoire = new RepertoireWidget(mDocument, mRepertoireBox);
    mRepertoire->setObjectName(QStringLiteral("Repertorio"));
    mRepertoire->OnChoose = [this](unsigned char code) { ChooseCharacter(code); };
    mLegend = new QLabel(mRepertoireBox);
    mLegend->setWordWrap(true);
    repertoireLayout->addWidget(mRepertoire);
    repertoireLayout->addWidget(mLegend);
    repertoireLayout->addStretch();

    mGlyphBox = new QGroupBox(this);
    auto* glyphLayout = new QVBoxLayout(mGlyphBox);
    mGrid = new GlyphGridWidget(mGlyphBox);
    mGrid->setObjectName(QStringLiteral("Grade"));
    mGrid->OnStroke = [this](const std::vector<std::string>& rows) { Stroke(rows); };
    // Room for the tallest font; a glyph wider than the room scrolls.
    auto* gridArea = new QScrollArea(mGlyphBox);
    // kGridRoom is 288 pixels, plus 24 for the area around the grid.
    gridArea->setFixedHeight(kGridRoom + 24);
    gridArea->setFrameShape(QFrame::NoFrame);
    gridArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    gridArea->setWidget(mGrid);
    auto* advanceRow = new QHBoxLayout;
    mAdvanceLabel = new QLabel(mGlyphBox);
    mAdvance = new QSpinBox(mGlyphBox);
    mAdvance->setObjectName(QStringLiteral("Spn_Largura"));
    // The real range, up to the font's column limit, is set by ChooseFont.
    mAdvance->setRange(1, 1);
    mAdvanceLabel->setBuddy(mAdvance);
    advanceRow->addWidget(mAdvanceLabel);
    advanceRow->addWidget(mAdvance);
    advanceRow->addStretch();
    // Every value change becomes a history step, which is why ShowGlyph blocks this signal while
    // it sets the value.
    connect(mAdvance, &QSpinBox::valueChanged, this, [this](int value) { ChangeAdvance(value); });
    mGuides = new QLabel(mGlyphBox);
    mGuides->setWordWrap(true);
    mGuides->setTextFormat(Qt::RichText);
    mRestore = new QPushButton(mGlyphBox);
    mRestore->setObjectName(QStringLiteral("Btn_Restaurar"));
    connect(mRestore, &QPushButton::clicked, this, [this] { RestoreOriginal(); });
    glyphLayout->addWidget(gridArea);
    glyphLayout->addLayout(advanceRow);
    glyphLayout->addWidget(mGuides);
    glyphLayout->addWidget(mRestore);
    glyphLayout->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(mRepertoireBox);
    middle->addWidget(mGlyphBox, 1);

    mPreviewBox = new QGroupBox(this);
    auto* previewLayout = new QVBoxLayout(mPreviewBox);
    mSample = new GlyphPreview(mPreviewBox);
    mSample->setObjectName(QStringLiteral("PreviaExemplo"));
    mOwn = new GlyphPreview(mPreviewBox);
    mOwn->setObjectName(QStringLiteral("PreviaTexto"));
    auto* ownRow = new QHBoxLayout;
    mOwnLabel = new QLabel(mPreviewBox);
    mOwnText = new QLineEdit(mPreviewBox);
    mOwnText->setObjectName(QStringLiteral("Edt_Texto"));
    mOwnLabel->setBuddy(mOwnText);
    ownRow->addWidget(mOwnLabel);
    ownRow->addWidget(mOwnText, 1);
    // The previews are retyped on every change to the text.
    connect(mOwnText, &QLineEdit::textChanged, this, [this] { RetypePreview(); });
    previewLayout->addWidget(mSample);
    previewLayout->addLayout(ownRow);
    previewLayout->addWidget(mOwn);

    auto* bottom = new QHBoxLayout;
    auto* notes = new QVBoxLayout;
    mNotice = new QLabel(this);
    mNotice->setWordWrap(true);
    mStatus = new QLabel(this);
    mStatus->setObjectName(QStringLiteral("Lbl_Status"));
    mStatus->setWordWrap(true);
    notes->addWidget(mNotice);
    notes->addWidget(mStatus);
    mSave = new QPushButton(this);
    mSave->setObjectName(QStringLiteral("Btn_Salvar"));
    mClose = new QPushButton(this);
    mClose->setObjectName(QStringLiteral("Btn_Fechar"));
    connect(mSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(mClose, &QPushButton::clicked, this, [this] { close(); });
    bottom->addLayout(notes, 1);
    bottom->addWidget(mSave, 0, Qt::AlignTop);
    bottom->addWidget(mClose, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(mPreviewBox);
    layout->addLayout(bottom);
}

void TFrm_EditorFontes::ApplyTexts()
{
    setWindowTitle(KeyText("EDITOR_FONTES_PRINCIPAL"));
    mFontLabel->setText(KeyText("FONTE_FONTES"));
    mUndo->setToolTip(KeyText("DESFAZER_PRINCIPAL") + QStringLiteral(" (Ctrl+Z)"));
    mRedo->setToolTip(KeyText("REFAZER_PRINCIPAL") + QStringLiteral(" (Ctrl+Y)"));
    mRepertoireBox->setTitle(KeyText("CARACTERES_FONTES"));
    mLegend->setText(KeyText("LEGENDA_FONTES"));
    mAdvanceLabel->setText(KeyText("LARGURA_FONTES"));
    // The label shows rich text, so the texts are HTML-escaped. The colours are those of the
    // grid's cap-height and baseline guides.
    mGuides->setText(QStringLiteral("<span style=\"color:#28aaff\">- - -</span> %1<br>"
                                    "<span style=\"color:#e62828\">———</span> %2")
                         .arg(KeyText("ALTURA_MAIUSCULAS_FONTES").toHtmlEscaped(),
                              KeyText("LINHA_BASE_FONTES").toHtmlEscaped()));
    mRestore->setText(KeyText("RESTAURAR_FONTES"));
    mImport->setText(KeyText("IMPORTAR_FONTES"));
    mReplace->setText(KeyText("SUBSTITUIR_FONTES"));
    mPreviewBox->setTitle(KeyText("PREVIA_FONTES"));
    mOwnLabel->setText(KeyText("SEU_TEXTO_FONTES"));
    mNotice->setText(KeyText("AVISO_FONTES"));
    mSave->setText(KeyText("SALVAR_FONTES"));
    mClose->setText(KeyText("FECHAR_FONTES"));
}

void TFrm_EditorFontes::ChooseFont(TTipoFonte font)
{
    mFont = font;
    mFontBox->setCurrentIndex(mFontBox->findData(static_cast<int>(font)));
    mRepertoire->SetFont(font);
    try {
        // Called only to read the font; the glyph box stays disabled until a font reads without
        // error.
        mDocument.Glyphs(font);
    } catch (const platform::UserError& e) {
        // A font file that cannot be read leaves nothing to draw on.
        SetStatus(QString::fromStdString(e.Utf8()), true);
        mGlyphBox->setEnabled(false);
        return;
    }
    mGlyphBox->setEnabled(true);
    const int height = mDocument.Glyphs(font).Height();
    // The cell size is 288 / height, with at most 24 pixels: a 16-row font gets 18, and an 8-row
    // font gets 36, which is capped to 24.
    mGrid->SetCellSize(std::min(24, kGridRoom / std::max(height, 1)));
    mAdvance->setRange(1, mDocument.Glyphs(font).MaxColumns());
    ShowGlyph();
    RetypePreview();
}

void TFrm_EditorFontes::ChooseCharacter(unsigned char code)
{
    mCharacter = code;
    mRepertoire->SetCurrent(code);
    ShowGlyph();
}

void TFrm_EditorFontes::ShowGlyph()
{
    // An unreadable font has nothing to show.
    if (!mDocument.Loaded(mFont)) {
        return;
    }
    FontGlyphs& glyphs = mDocument.Glyphs(mFont);
    GlyphPicture picture = glyphs.Picture(mCharacter);
    // A width of 0 means the character has no glyph.
    if (picture.Width() == 0) {
        // No glyph yet: a blank one of the font's width and its spacing
        // column to draw on.
        int width = 0;
        TFlexLed::LarguraFonte(mFont, width);
        // The extra column is the spacing column that the grid paints apart.
        picture = GlyphPicture(glyphs.Height(), width + 1);
    }
    const FontGuides guides = GuidesOf(mFont);
    // The guide rows go to the grid as 1-based rows: baselineRow 6 and capHeight 7 give a
    // cap-height line at the top of row 1 and a baseline under row 7.
    mGrid->Show(picture.ToRows(), glyphs.Height(), guides.baselineRow - guides.capHeight + 2,
                guides.baselineRow + 1);
    // Blocked so that showing the width does not run ChangeAdvance and push a step.
    const QSignalBlocker quiet(mAdvance);
    mAdvance->setValue(picture.Width());
    mGlyphBox->setTitle(
        KeyText("GLIFO_FONTES")
            .replace(QStringLiteral("%1"), ToQString(std::string(1, static_cast<char>(mCharacter))))
            .replace(QStringLiteral("%2"), QString::number(mCharacter)));
    // Restore is offered only while the glyph differs from the built-in one.
    mRestore->setEnabled(glyphs.DiffersFromBuiltIn(mCharacter));
}

void TFrm_EditorFontes::RetypePreview()
{
    // Both previews get the unsaved glyphs, so they show the edits before saving.
    mSample->Type(mFont, Texto("TEXTO_EXEMPLO_FONTES"), mDocument.PendingGlyphs());
    mOwn->Type(mFont, FromQString(mOwnText->text()), mDocument.PendingGlyphs());
}

bool TFrm_EditorFontes::SetGlyph(unsigned char code, const GlyphPicture& picture,
                                 const char* textKey)
{
    // On success the document's GlyphChanged redraws the grid. On refusal, ShowGlyph puts the
    // stored glyph back over the rejected stroke.
    const GlyphProblem problem = mDocument.Edit(mFont, code, picture, textKey);
    if (problem != GlyphProblem::None) {
        SetStatus(ToQString(GlyphProblemText(problem, picture, mDocument.Glyphs(mFont))), true);
        ShowGlyph();
        return false;
    }
    return true;
}

void TFrm_EditorFontes::Stroke(const std::vector<std::string>& rows)
{
    SetGlyph(mCharacter, GlyphPicture::FromRows(rows), "EDICAO_GLIFO_FONTES");
}

void TFrm_EditorFontes::ChangeAdvance(int columns)
{
    // The rows on the grid, with the spin box value as the new width, become the edited picture.
    GlyphPicture picture = GlyphPicture::FromRows(mGrid->Rows());
    picture.SetWidth(columns);
    SetGlyph(mCharacter, picture, "EDICAO_LARGURA_FONTES");
}

void TFrm_EditorFontes::RestoreOriginal()
{
    // Pushes no step when the glyph already equals the built-in one.
    mDocument.RestoreBuiltIn(mFont, mCharacter);
}

void TFrm_EditorFontes::Import()
{
    // A missing function or a cancelled dialog gives an empty path, and nothing is imported.
    const QString path = AskFontFile ? AskFontFile(this) : QString();
    if (!path.isEmpty()) {
        ImportFrom(path);
    }
}

bool TFrm_EditorFontes::ImportFrom(const QString& path)
{
    if (!mDocument.Loaded(mFont)) {
        return false;
    }
    // Into a copy: the glyphs taken come back as steps of the history.
    FontGlyphs target = mDocument.Glyphs(mFont);
    ImportRequest request;
    request.replace = mReplace->isChecked();
    ImportReport report;
    try {
        report = ImportGlyphs(path.toStdString(), path.toStdString(), target, request);
    } catch (const platform::UserError& e) {
        SetStatus(QString::fromStdString(e.Utf8()), true);
        return false;
    }
    const auto say = [](const char* key, std::vector<platform::TextArgument> args) {
        return QString::fromStdString(
            RenderTextUtf8(platform::UserText(key, std::move(args))).Bytes());
    };
    QString taken;
    const int count = report.Count(ImportOutcome::Taken);
    if (count > 0) {
        // The macro makes all taken glyphs one undo step. It is opened only when something was
        // taken, so no empty step is pushed.
        mDocument.History()->beginMacro(KeyText("IMPORTAR_FONTES"));
        for (const ImportedGlyph& glyph : report.glyphs) {
            if (glyph.outcome == ImportOutcome::Taken) {
                // Each Edit still checks the picture against the font and emits GlyphChanged
                // through the stack.
                mDocument.Edit(mFont, glyph.character, glyph.picture, "IMPORTAR_FONTES");
                taken += QLatin1Char(' ')
                         + ToQString(std::string(1, static_cast<char>(glyph.character)));
            }
        }
        mDocument.History()->endMacro();
    }
    const int present = report.Count(ImportOutcome::AlreadyPresent);
    const int tall = report.Count(ImportOutcome::TooTall);
    const int absent = report.Count(ImportOutcome::Absent);
    // The skipped total sums its three reasons: 3 already present, 1 too tall and 2 absent give 6.
    // The taken line lists the characters after the count.
    SetStatus(say("IMPORTAR_TOMADOS_FONTES", {count}) + taken + QStringLiteral("\n")
                  + say("IMPORTAR_PULADOS_FONTES", {present + tall + absent, present, tall, absent})
                  + QStringLiteral("\n")
                  + say("IMPORTAR_RECUSADOS_FONTES", {report.Count(ImportOutcome::Refused)}),
              false);
    return count > 0;
}

void TFrm_EditorFontes::Undo()
{
    mDocument.History()->undo();
}

void TFrm_EditorFontes::Redo()
{
    mDocument.History()->redo();
}

void TFrm_EditorFontes::UpdateHistoryButtons()
{
    QUndoStack* history = mDocument.History();
    mUndo->setEnabled(history->canUndo());
    mRedo->setEnabled(history->canRedo());
    // Save follows the unsaved edits, not the stack's clean state.
    mSave->setEnabled(mDocument.HasEdits());
}

bool TFrm_EditorFontes::Save()
{
    try {
        // %1 is the number of glyphs written and %2 is the font file's path.
        const int saved = mDocument.Save();
        SetStatus(KeyText("SALVO_FONTES")
                      .replace(QStringLiteral("%1"), QString::number(saved))
                      .replace(QStringLiteral("%2"), ToQString(TFlexLed::CaminhoFontes())),
                  false);
        return true;
    } catch (const platform::UserError& e) {
        // The file stays as it was; the edits stay to be saved again.
        SetStatus(QString::fromStdString(e.Utf8()), true);
        // A save that fails partway may have written some fonts, so the buttons are read again.
        UpdateHistoryButtons();
        return false;
    }
}

QString TFrm_EditorFontes::StatusText() const
{
    return mStatus->text();
}

void TFrm_EditorFontes::SetStatus(const QString& text, bool error)
{
    QPalette palette = mStatus->palette();
    // Red for an error, green otherwise.
    palette.setColor(QPalette::WindowText, error ? QColor(200, 0, 0) : QColor(0, 110, 0));
    mStatus->setPalette(palette);
    mStatus->setText(text);
}

void TFrm_EditorFontes::closeEvent(QCloseEvent* event)
{
    if (mDocument.HasEdits()) {
        // Yes is the default answer.
        const int answer = TMensagem::Perguntar(
            Texto("PERG_SALVAR_FONTES"), TMensagem::kConfirmacao,
            TMensagem::kSim | TMensagem::kNao | TMensagem::kCancelar, TMensagem::kResultadoSim);
        // Cancel, or Yes with a failed save, keeps the window open with the edits intact.
        if (answer == TMensagem::kResultadoCancelar
            || (answer == TMensagem::kResultadoSim && !Save())) {
            event->ignore();
            return;
        }
        if (answer == TMensagem::kResultadoNao) {
            // No drops the unsaved edits and the history, so the fonts are read again from the
            // file the next time they are used.
            mDocument.Discard();
        }
    }
    event->accept();
}
