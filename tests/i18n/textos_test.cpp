/*
 * Checks the text look-ups across three languages. It covers the table of defaults (TabelaTextos)
 * and its per-window variants, and Texto, which reads a key from IDIOMAS93.INI and stores the
 * default there on first use. It also covers grid column titles, the fixed texts chosen by
 * language code, and how write errors are worded. Each test gets its own ScopedProgramDirectory,
 * so each starts from its own language file. TIdiomas::DefinirIdioma sets the language used by the
 * look-ups that follow. Expected texts are written in UTF-8 and turned into Windows-1252 before
 * comparing, because the look-ups return Windows-1252 bytes.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <set>
#include <stdexcept>

#include "cp1252.h"
#include "idiomas.h"
#include "savefile.h"
#include "testsupport.h"
#include "textos.h"
#include "textosfixos.h"
#include "usertexts.h"

using platform::Utf8ToCp1252;
using testsupport::ReadFile;
using testsupport::ScopedProgramDirectory;
using testsupport::WriteFile;

namespace {

// Drops trailing blanks only, because Texto returns a default without them: "Versión: " in the
// table comes back as "Versión:". Leading and inner spaces stay.
std::string SemBrancosFinais(std::string texto)
{
    while (!texto.empty() && texto.back() == ' ') {
        texto.pop_back();
    }
    return texto;
}

TEST(Textos, EveryKeyHasThreeDefaultsThatSurviveTheLanguageFile)
{
    // Holds pairs of key and variant, so a key may appear once per variant but never twice in the
    // same one.
    std::set<std::pair<std::string, VarianteTexto>> vistas;
    std::set<std::string> comuns;
    for (const auto& entrada : TabelaTextos()) {
        const std::string chave = entrada.chave;
        EXPECT_TRUE(vistas.insert({chave, entrada.variante}).second) << chave << " twice";
        if (entrada.variante == VarianteTexto::Comum) {
            comuns.insert(chave);
        }
        // Keys are limited to upper-case letters, digits and underscores; the look-up is exact, so
        // a lower-case key such as "rotulo1" is refused.
        EXPECT_EQ(chave.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"),
                  std::string::npos)
            << chave;
        for (int idioma = 0; idioma < 3; ++idioma) {
            const char* padrao = entrada.padrao[idioma];
            ASSERT_NE(padrao, nullptr) << chave;
            EXPECT_NE(std::string(padrao), "") << chave << " " << idioma;
            // A default survives the trip to Windows-1252 and back only when each of its
            // characters exists in that code page; any other character comes back changed and
            // fails here.
            const std::string bytes = Utf8ToCp1252(padrao);
            EXPECT_EQ(platform::Cp1252ToUtf8(bytes), padrao)
                << chave << " " << idioma << ": outside Windows-1252";
        }
    }
    // Every key with a variant row also needs a common row, which is what Texto(key) without a
    // variant reads, as the loop below checks.
    for (const auto& [chave, variante] : vistas) {
        EXPECT_EQ(comuns.count(chave), 1u) << chave << " has a variant but no common row";
    }

    // Stored and read back, every default gives the same text at the first
    // look-up as at every later one, line breaks included.
    for (int idioma = 0; idioma < 3; ++idioma) {
        // A fresh directory per language, so defaults stored under one language never answer for
        // another.
        ScopedProgramDirectory pasta;
        TIdiomas::DefinirIdioma(idioma);
        for (const auto& entrada : TabelaTextos()) {
            if (entrada.variante != VarianteTexto::Comum) {
                continue;
            }
            const std::string esperado = SemBrancosFinais(Utf8ToCp1252(entrada.padrao[idioma]));
            // The first call finds nothing in the file and stores the default; the second reads
            // what was stored, so a line break or character lost in storing would show up here.
            EXPECT_EQ(Texto(entrada.chave), esperado) << entrada.chave << " " << idioma;
            EXPECT_EQ(Texto(entrada.chave), esperado)
                << entrada.chave << " " << idioma << " stored";
        }
    }
}

TEST(Textos, EachWindowPassesItsOwnDefaultInTheCurrentLanguage)
{
    struct Case {
        int idioma;
        const char* chave;
        VarianteTexto variante;
        const char* esperado;
    };
    // Each case picks its own language; one key can give a different text per variant. For
    // example, REMOVE_DESTINO_PRINCIPAL in English is "Remove Route" in the common row and
    // "Removing Route" for the destination list.
    const Case cases[] = {
        {2, "REMOVE_DESTINO_PRINCIPAL", VarianteTexto::Comum, "Remove Route"},
        {2, "REMOVE_DESTINO_PRINCIPAL", VarianteTexto::ListaDestinos, "Removing Route"},
        {0, "NRO_DESTINO_PRINCIPAL", VarianteTexto::ListaExtras, "Nº Extra"},
        {2, "NRO_DESTINO_PRINCIPAL", VarianteTexto::ListaDestinos, "Nº Route"},
        {1, "TELA2_ONIBUS", VarianteTexto::Composicao, "Form 2"},
        {1, "TELA2_ONIBUS", VarianteTexto::Comum, "Pantalla 2"},
        {1, "VERSAO_ONIBUS", VarianteTexto::Composicao, "Versión:"},
        {2, "DESAHABILITAR_ROLAGEM", VarianteTexto::Comum, "Disenabling"},
        {1, "BUS_VENTOR", VarianteTexto::Comum, "Vêntor Midi"},
        {2, "BUS_QUENTA", VarianteTexto::Comum, "Quenta – City/Commuter"},
        {2, "AVISO_DEST_NINFO", VarianteTexto::Comum,
         "WARNING:\r\nFile does not contain targets informados.\r\nA generation File can not be "
         "performed."},
    };
    for (const auto& c : cases) {
        // A new directory per case, since a key's text is stored on its first look-up and would
        // otherwise decide the next case's answer.
        ScopedProgramDirectory pasta;
        TIdiomas::DefinirIdioma(c.idioma);
        EXPECT_EQ(Texto(c.chave, c.variante), Utf8ToCp1252(c.esperado)) << c.chave;
    }
    EXPECT_EQ(TextoPadrao("VERSAO_ONIBUS", 1, VarianteTexto::Composicao), Utf8ToCp1252("Versión: "))
        << "the table keeps the texts as quoted; the look-up drops the blank";
    // Language 7 is outside 0 to 2 and gives the Portuguese default.
    EXPECT_EQ(TextoPadrao("DESTINO_PRINCIPAL", 7), "Destino")
        << "an unknown language is Portuguese";
}

TEST(Textos, TheFirstWindowToLookAKeyUpDecidesItsText)
{
    ScopedProgramDirectory pasta;
    // The first look-up asks for the extras-list variant and its text is stored under the key; the
    // plain look-up after it returns that stored text, not the common default.
    EXPECT_EQ(Texto("NRO_DESTINO_PRINCIPAL", VarianteTexto::ListaExtras), Utf8ToCp1252("Nº Extra"));
    EXPECT_EQ(Texto("NRO_DESTINO_PRINCIPAL"), Utf8ToCp1252("Nº Extra"));
}

TEST(Textos, AKeyOutsideTheTableIsRefusedWithoutTouchingTheFile)
{
    ScopedProgramDirectory pasta;
    // The look-up throws std::out_of_range before writing anything, so the language file is still
    // empty afterwards.
    EXPECT_THROW(Texto("CHAVE_INEXISTENTE"), std::out_of_range);
    EXPECT_THROW(TextoPadrao("rotulo1", 0), std::out_of_range) << "table keys are exact";
    EXPECT_EQ(ReadFile(pasta.File("IDIOMAS93.INI")), "");
}

TEST(Textos, GridColumnTitlesDefaultToThePositionCaption)
{
    ScopedProgramDirectory pasta;
    // English is chosen (IDIOMAUTILIZADO=I) and only ROTULO3 has a translation.
    WriteFile(pasta.File("IDIOMAS93.INI"),
              "[CONFIG]\r\nIDIOMAUTILIZADO=I\r\n[INGLES]\r\nROTULO3=Rear sign\r\n");
    // ROTULO2 has no entry, so its English default caption is used.
    EXPECT_EQ(TituloColunaGrade("ROTULO2"), "Side (Positions:2 and 5)");
    EXPECT_EQ(TituloColunaGrade("ROTULO3"), "Rear sign") << "a translated caption reaches the grid";
    // An empty default gives an empty title, yet it is still stored as an empty entry.
    EXPECT_EQ(TituloColunaGrade("NRO_ROTATIVO1"), "");
    // The file gains the missing bare ROTULO2 plus a _PRINCIPAL entry for each of the three
    // titles, in call order. The translated ROTULO3 stays as written, and NRO_ROTATIVO1 gets no
    // bare entry.
    EXPECT_EQ(ReadFile(pasta.File("IDIOMAS93.INI")),
              "[CONFIG]\r\nIDIOMAUTILIZADO=I\r\n[INGLES]\r\nROTULO3=Rear sign\r\n"
              "ROTULO2=Side (Positions:2 and 5)\r\n"
              "ROTULO2_PRINCIPAL=Side (Positions:2 and 5)\r\n"
              "ROTULO3_PRINCIPAL=Rear sign\r\n"
              "NRO_ROTATIVO1_PRINCIPAL=\r\n");
}

TEST(Textos, ADefaultLeftBehindInTheFileGivesWayToThePresentOne)
{
    // Stored as the older designer showed them: Portuguese in Spanish and
    // English captions and a misspelling; and one a user reworded.
    ScopedProgramDirectory pasta;
    WriteFile(pasta.File("IDIOMAS93.INI"),
              Utf8ToCp1252("[CONFIG]\r\nIDIOMAUTILIZADO=E\r\n[ESPANHOL]\r\n"
                           "ROTULO2=Lateral (Posiciónes:2 e 5)\r\n"
                           "ROTULO2_PRINCIPAL=Lateral (Posiciónes:2 e 5)\r\n"
                           "SALVA_DESTINO_PRINCIPAL=Salvar Destino\r\n"
                           "BACK_SELECION=ATENÇÃO:<PULALINHA>Abierto a guardar el archivo?\r\n"
                           "ROTULO3=Parte de atrás\r\n"
                           "[INGLES]\r\nROTULO3=Traseiro (Position:3)\r\n"));
    struct Case {
        const char* chave;
        const char* esperado;
    };
    const Case cases[] = {
        {"ROTULO2", "Lateral (Posiciones:2 y 5)"},
        {"SALVA_DESTINO_PRINCIPAL", "Guardar Destino"},
        {"BACK_SELECION", "ATENCIÓN:\r\n¿Desea guardar el archivo abierto?"},
        {"ROTULO3", "Parte de atrás"},
    };
    // Two rounds: the first finds the outdated texts and replaces them in the file, and the second
    // reads the rewritten file and must give the same answers.
    for (int vez = 0; vez < 2; ++vez) {
        for (const auto& c : cases) {
            EXPECT_EQ(Texto(c.chave), Utf8ToCp1252(c.esperado)) << c.chave << " " << vez;
        }
        EXPECT_EQ(TituloColunaGrade("ROTULO2"), Utf8ToCp1252("Lateral (Posiciones:2 y 5)"));
    }
    const std::string arquivo = ReadFile(pasta.File("IDIOMAS93.INI"));
    // The outdated Spanish spelling is gone from the file, and SALVA_DESTINO_PRINCIPAL now holds
    // the current default.
    EXPECT_EQ(arquivo.find(Utf8ToCp1252("Posiciónes")), std::string::npos) << arquivo;
    EXPECT_NE(arquivo.find(Utf8ToCp1252("SALVA_DESTINO_PRINCIPAL=Guardar Destino\r\n")),
              std::string::npos);
    EXPECT_NE(arquivo.find("ROTULO3=Traseiro (Position:3)"), std::string::npos)
        << "another language's texts wait for that language";

    // Switching to English reaches the [INGLES] section, where the outdated ROTULO3 wording kept
    // there now gives "Rear (Position:3)".
    TIdiomas::DefinirIdioma(2);
    EXPECT_EQ(Texto("ROTULO3"), "Rear (Position:3)");
}

TEST(TextosFixos, FollowTheLanguageCode)
{
    struct Case {
        std::function<std::string(int)> texto;
        const char* textos[4]; // Portuguese, Spanish, English, an unknown code
    };
    // PerguntaSobreporArquivo is compared on its first 12 bytes only. After conversion each
    // accented letter is one Windows-1252 byte, so "ATENÇÃO: O A" is exactly 12.
    const Case cases[] = {
        {[](int i) { return NomeModeloPainel(i, 16, 128); },
         {"Modelo 16x128", "Modelo 16x128", "Type 16x128", "Modelo 16x128"}},
        {MarcaProjetoNovo, {" [ NOVO ]", " [ NUEVO ]", " [ NEW ]", " [ NOVO ]"}},
        {ErroNomeArquivoNaoInformado,
         {"ATENÇÃO: Nome do arquivo não foi informado.",
          "ADVERTENCIA: Nombre de archivo no fue informado.",
          "WARNING: File name was not informed.", "ATENÇÃO: Nome do arquivo não foi informado."}},
        {[](int i) { return PerguntaSobreporArquivo(i).substr(0, 12); },
         {"ATENÇÃO: O A", "NOTA: El arc", "PLEASE NOTE:", "ATENÇÃO: O A"}},
        {[](int i) { return SufixoPaginasPrevia(i, 1) + SufixoPaginasPrevia(i, 12); },
         {" - 1 página - 12 páginas", " - 1 página - 12 páginas", " - 1 page - 12 pages",
          " - 1 página - 12 páginas"}},
        {[](int i) { return TextoEstadoPrevia(i, EstadoPrevia::Concluido); },
         {"Concluído", "Terminado", "Finished", "Concluído"}},
        {FiltroSalvarPdf,
         {"Arquivo PDF (*.pdf)|*.PDF", "Archivo PDF (*.pdf)|*.PDF", "PDF File (*.pdf)|*.PDF",
          "Arquivo PDF (*.pdf)|*.PDF"}},
    };
    // -1 is an unknown code and is expected to give the same Portuguese texts as code 0.
    const int idiomas[] = {0, 1, 2, -1};
    for (const auto& c : cases) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.texto(idiomas[i]), Utf8ToCp1252(c.textos[i])) << c.textos[0];
        }
    }
}

// Write errors give their reason in the language chosen in the language
// file; a full disk while replacing a file says that the new file needs
// room of its own beside the old one.
TEST(UserTexts, WriteErrorsSayWhyInTheLanguage)
{
    ScopedProgramDirectory dir;
    // Without a renderer an error shows its key and arguments, so one is installed to get the
    // worded message from Utf8().
    InstallTextRenderer();
    const std::string existing = dir.File("PAINEL.ovn");
    WriteFile(existing, "old");
    struct Case {
        int idioma;
        std::string path;
        const char* reason;
    };
    // Only the existing file gets the longer explanation about room beside the old one, and a new
    // file gets the plain system reason. A missing directory, or a path under a file, is reported
    // with its own reason rather than the out-of-space one.
    const Case cases[] = {
        {0, existing,
         "Não há espaço no dispositivo: falta espaço no disco para o novo arquivo, que é "
         "gravado ao lado do antigo antes de substituí-lo"},
        {2, existing,
         "No space left on device: the disk lacks room for the new file, which is written "
         "beside the old one before it replaces it"},
        {1, dir.File("nuevo.ovn"), "No queda espacio en el dispositivo"},
        {1, dir.File("falta/nuevo.ovn"), "No existe el archivo o el directorio"},
        {0, existing + "/x", "Não é um diretório"},
    };
    for (const Case& c : cases) {
        TIdiomas::DefinirIdioma(c.idioma);
        // The disk fills up once the language is chosen.
        platform::SetWriteCallForTests([](int, const void*, std::size_t) -> long {
            errno = ENOSPC;
            return -1;
        });
        try {
            platform::WriteFileAtomically(c.path, "new");
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const platform::WriteError& e) {
            const platform::UserText expected(
                "ERRO_GRAVAR_MOTIVO", {platform::Utf8Text(c.path), platform::Utf8Text(c.reason)});
            EXPECT_EQ(e.Utf8(), DefaultTextUtf8(expected, c.idioma).Bytes());
        }
        // Restores the real write call before the next case and after the last, so later writes
        // are not made to fail.
        platform::SetWriteCallForTests(nullptr);
    }
    // The failed atomic replacement leaves the old file's content as it was.
    EXPECT_EQ(ReadFile(existing), "old");
}

} // namespace
