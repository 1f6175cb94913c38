#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "fonteditdocument.h"
#include "tipofonte.h"

class GlyphGridWidget;
class GlyphPreview;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class RepertoireWidget;

// "Editor de Fontes": the glyphs of the fonts drawn LED by LED. A font and a
// character are chosen in the repertoire, drawn on the large grid, seen
// typed in a preview line as a panel types them, and saved to the font
// file; every step can be undone until the window closes.
class TFrm_EditorFontes final : public QWidget {
    Q_OBJECT
  public:
    explicit TFrm_EditorFontes(QWidget* parent = nullptr);

    FontEditDocument& Document() noexcept { return mDocument; }
    TTipoFonte Font() const noexcept { return mFont; }
    unsigned char Character() const noexcept { return mCharacter; }
    void ChooseFont(TTipoFonte font);
    void ChooseCharacter(unsigned char code);

    // Writes every edit to the font file; false, with the reason shown,
    // when a glyph cannot be saved or the file cannot be written.
    bool Save();
    // Makes the picture the glyph of a character of the font shown, as a
    // step of the history; a picture the font cannot take changes nothing
    // and the window says why.
    bool SetGlyph(unsigned char code, const GlyphPicture& picture, const char* textKey);
    void RestoreOriginal();
    // "Importar de arquivo de fonte…": asks for a font file and takes its
    // glyphs into the font shown, as one step of the history; the status
    // line tells what was taken, skipped and refused.
    void Import();
    bool ImportFrom(const QString& path);
    // Asks for the font file to import; empty when the user cancelled.
    std::function<QString(QWidget*)> AskFontFile;
    void Undo();
    void Redo();

    // The text shown under the buttons: the outcome of the last save, or
    // why it was refused.
    QString StatusText() const;

    QComboBox* Cbx_Fonte() const noexcept { return mFontBox; }
    RepertoireWidget* Repertorio() const noexcept { return mRepertoire; }
    GlyphGridWidget* Grade() const noexcept { return mGrid; }
    QSpinBox* Spn_Largura() const noexcept { return mAdvance; }
    GlyphPreview* PreviaExemplo() const noexcept { return mSample; }
    GlyphPreview* PreviaTexto() const noexcept { return mOwn; }
    QLineEdit* Edt_Texto() const noexcept { return mOwnText; }
    QPushButton* Btn_Salvar() const noexcept { return mSave; }
    QPushButton* Btn_Restaurar() const noexcept { return mRestore; }
    QPushButton* Btn_Importar() const noexcept { return mImport; }
    QCheckBox* Chk_Substituir() const noexcept { return mReplace; }
    QToolButton* Btn_Desfazer() const noexcept { return mUndo; }
    QToolButton* Btn_Refazer() const noexcept { return mRedo; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLayout();
    void ApplyTexts();
    void ShowGlyph();
    void RetypePreview();
    void Stroke(const std::vector<std::string>& rows);
    void ChangeAdvance(int columns);
    void UpdateHistoryButtons();
    void SetStatus(const QString& text, bool error);

    FontEditDocument mDocument;
    TTipoFonte mFont = tfLumivaria8x5;
    unsigned char mCharacter = 'A';

    QComboBox* mFontBox = nullptr;
    QLabel* mFontLabel = nullptr;
    QToolButton* mUndo = nullptr;
    QToolButton* mRedo = nullptr;
    QPushButton* mImport = nullptr;
    QCheckBox* mReplace = nullptr;
    QGroupBox* mRepertoireBox = nullptr;
    RepertoireWidget* mRepertoire = nullptr;
    QLabel* mLegend = nullptr;
    QGroupBox* mGlyphBox = nullptr;
    GlyphGridWidget* mGrid = nullptr;
    QLabel* mAdvanceLabel = nullptr;
    QSpinBox* mAdvance = nullptr;
    QLabel* mGuides = nullptr;
    QPushButton* mRestore = nullptr;
    QGroupBox* mPreviewBox = nullptr;
    GlyphPreview* mSample = nullptr;
    QLabel* mOwnLabel = nullptr;
    QLineEdit* mOwnText = nullptr;
    GlyphPreview* mOwn = nullptr;
    QLabel* mNotice = nullptr;
    QLabel* mStatus = nullptr;
    QPushButton* mSave = nullptr;
    QPushButton* mClose = nullptr;
};
