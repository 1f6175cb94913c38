/*
 * Tests TIdiomas against IDIOMAS93.INI in the fixture's program folder, which the first test shows
 * starts without the file. IdiomaAtual reads the letter under IDIOMAUTILIZADO and DefinirIdioma
 * writes it under CONFIG. LerTexto looks a key up in the current language's section and appends
 * the default there when the key is absent. The helpers write and read the raw file, so each test
 * sets exact bytes and checks what the calls left on disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cp1252.h"
#include "idiomas.h"
#include "readfile.h"
#include "savefile.h"
#include "testsupport.h"

using testsupport::ReadFile;
using testsupport::ScopedProgramDirectory;
using testsupport::WriteFile;

namespace {

class Idiomas : public ::testing::Test {
  protected:
    std::string Arquivo() const { return mPasta.File("IDIOMAS93.INI"); }
    bool Existe() const
    {
        struct stat info;
        return stat(Arquivo().c_str(), &info) == 0;
    }

    ScopedProgramDirectory mPasta;
};

TEST_F(Idiomas, NoFileMeansPortugueseAndTheFirstLookUpCreatesOneKey)
{
    EXPECT_EQ(TIdiomas::IdiomaAtual(), 0);
    EXPECT_FALSE(Existe()) << "reading the language must not create the file";

    EXPECT_EQ(TIdiomas::LerTexto("SALVA_DESTINO_PRINCIPAL", "Salvar Destino"), "Salvar Destino");
    // The first look-up creates the file holding only the Portuguese section and the key with its
    // default, each line ending in CRLF.
    EXPECT_EQ(ReadFile(Arquivo()), "[PORTUGUES]\r\nSALVA_DESTINO_PRINCIPAL=Salvar Destino\r\n");
}

TEST_F(Idiomas, StoredLetterDecidesTheLanguageExactly)
{
    struct Case {
        const char* linha;
        int idioma;
    };
    const Case cases[] = {
        {"IDIOMAUTILIZADO=E", 1}, {"IDIOMAUTILIZADO=I", 2},  {"IDIOMAUTILIZADO=P", 0},
        {"IDIOMAUTILIZADO=e", 0}, {"IDIOMAUTILIZADO=i", 0},  {"IDIOMAUTILIZADO=", 0},
        {"IDIOMAUTILIZADO=X", 0}, {"IDIOMAUTILIZADO=EN", 0}, {"idiomautilizado=  I  ", 2},
        {"OUTRA=E", 0},
    };
    for (const auto& c : cases) {
        WriteFile(Arquivo(), std::string("[config]\r\n") + c.linha + "\r\n");
        EXPECT_EQ(TIdiomas::IdiomaAtual(), c.idioma) << c.linha;
    }
}

TEST_F(Idiomas, DefinirIdiomaStoresTheLetterOfTheCode)
{
    struct Case {
        int codigo;
        const char* letra;
        int lido;
    };
    // Codes other than 1 and 2, here 3 and -1, are stored as P and read back as 0.
    const Case cases[] = {{1, "E", 1}, {2, "I", 2}, {0, "P", 0}, {3, "P", 0}, {-1, "P", 0}};
    for (const auto& c : cases) {
        TIdiomas::DefinirIdioma(c.codigo);
        // After every call the file holds just the CONFIG line, so a later call replaces the
        // letter rather than adding another.
        EXPECT_EQ(ReadFile(Arquivo()),
                  std::string("[CONFIG]\r\nIDIOMAUTILIZADO=") + c.letra + "\r\n")
            << c.codigo;
        EXPECT_EQ(TIdiomas::IdiomaAtual(), c.lido) << c.codigo;
    }
}

TEST_F(Idiomas, LineBreaksTravelAsPulaLinhaBothWays)
{
    EXPECT_EQ(TIdiomas::LerTexto("MSG_DUAS", "Primeira\r\nSegunda"), "Primeira\r\nSegunda");
    EXPECT_EQ(ReadFile(Arquivo()), "[PORTUGUES]\r\nMSG_DUAS=Primeira<PULALINHA>Segunda\r\n");

    const std::string guardado = "[PORTUGUES]\r\nMSG_TRES=Um<PULALINHA>Dois<PULALINHA>Tres\r\n";
    WriteFile(Arquivo(), guardado);
    EXPECT_EQ(TIdiomas::LerTexto("MSG_TRES", "qualquer"), "Um\r\nDois\r\nTres");
    EXPECT_EQ(ReadFile(Arquivo()), guardado) << "the stored value is written back unchanged";

    // The marker is case-sensitive.
    WriteFile(Arquivo(), "[PORTUGUES]\r\nMSG=a<pulalinha>b\r\n");
    EXPECT_EQ(TIdiomas::LerTexto("MSG", "x"), "a<pulalinha>b");
}

TEST_F(Idiomas, TrailingBlanksOfTheDefaultAreDropped)
{
    const std::string versao = platform::Utf8ToCp1252("Versão:");
    // The trailing blank is dropped from both the returned and the stored text; the second call
    // finds the stored key and gives the same result.
    EXPECT_EQ(TIdiomas::LerTexto("LBL_VERSAO_PRINCIPAL", versao + " "), versao);
    EXPECT_EQ(ReadFile(Arquivo()), "[PORTUGUES]\r\nLBL_VERSAO_PRINCIPAL=" + versao + "\r\n");
    EXPECT_EQ(TIdiomas::LerTexto("LBL_VERSAO_PRINCIPAL", versao + " "), versao);
}

TEST_F(Idiomas, TheFirstStoredTextWins)
{
    WriteFile(Arquivo(), "[PORTUGUES]\r\n"
                         "SALVA_DESTINO_PRINCIPAL=Gravar Destino\r\n"
                         "VAZIA=\r\n"
                         "aspas=\"  Com brancos  \"\r\n");
    EXPECT_EQ(TIdiomas::LerTexto("SALVA_DESTINO_PRINCIPAL", "Salvar Destino"), "Gravar Destino");
    // Key look-up ignores case, and a key found with an empty value beats the default.
    EXPECT_EQ(TIdiomas::LerTexto("vazia", "Padrao"), "") << "an empty stored text is a text";
    const std::string antes = ReadFile(Arquivo());
    for (int vez = 0; vez < 2; ++vez) {
        // Enclosing quotes are removed on reading while the blanks inside are kept, and neither
        // read rewrites the file.
        EXPECT_EQ(TIdiomas::LerTexto("ASPAS", "Padrao"), "  Com brancos  ");
    }
    EXPECT_EQ(ReadFile(Arquivo()), antes) << "stored texts keep their quotes";

    // Edits made while the program runs show at the next look-up.
    WriteFile(Arquivo(), "[PORTUGUES]\r\nSALVA_DESTINO_PRINCIPAL=Editado\r\n");
    EXPECT_EQ(TIdiomas::LerTexto("SALVA_DESTINO_PRINCIPAL", "Salvar Destino"), "Editado");
}

TEST_F(Idiomas, ALookUpWritesOnlyTheSectionOfTheCurrentLanguage)
{
    WriteFile(Arquivo(), "[CONFIG]\r\nIDIOMAUTILIZADO=E\r\n"
                         "[PORTUGUES]\r\nDESTINO_PRINCIPAL=Destino\r\n"
                         "[ESPANHOL]\r\nEXTRA_PRINCIPAL=Extra\r\n"
                         "[INGLES]\r\nDESTINO_PRINCIPAL=Route\r\n");
    // With E stored, only ESPANHOL is searched: the other sections' DESTINO_PRINCIPAL are ignored,
    // and the default is appended at the end of ESPANHOL.
    EXPECT_EQ(TIdiomas::LerTexto("DESTINO_PRINCIPAL", "Destino es"), "Destino es");
    EXPECT_EQ(ReadFile(Arquivo()),
              "[CONFIG]\r\nIDIOMAUTILIZADO=E\r\n"
              "[PORTUGUES]\r\nDESTINO_PRINCIPAL=Destino\r\n"
              "[ESPANHOL]\r\nEXTRA_PRINCIPAL=Extra\r\nDESTINO_PRINCIPAL=Destino es\r\n"
              "[INGLES]\r\nDESTINO_PRINCIPAL=Route\r\n");
}

TEST_F(Idiomas, SwitchingToEnglishStoresUnderIngles)
{
    EXPECT_EQ(TIdiomas::LerTexto("DESTINO_PRINCIPAL", "Destino"), "Destino");
    TIdiomas::DefinirIdioma(2);
    EXPECT_EQ(TIdiomas::LerTexto("DESTINO_PRINCIPAL", "Route"), "Route");
    // Sections appear in the order they were first written: PORTUGUES by the first look-up, CONFIG
    // by DefinirIdioma, INGLES by the second look-up.
    EXPECT_EQ(ReadFile(Arquivo()), "[PORTUGUES]\r\nDESTINO_PRINCIPAL=Destino\r\n"
                                   "[CONFIG]\r\nIDIOMAUTILIZADO=I\r\n"
                                   "[INGLES]\r\nDESTINO_PRINCIPAL=Route\r\n");
}

TEST_F(Idiomas, ATextThatCannotBeStoredIsShownFromItsDefault)
{
    const std::string guardado =
        "[CONFIG]\r\nIDIOMAUTILIZADO=I\r\n[INGLES]\r\nEXTRA_PRINCIPAL=Extra\r\n";
    WriteFile(Arquivo(), guardado);
    ASSERT_EQ(chmod(Arquivo().c_str(), 0444), 0);

    EXPECT_EQ(TIdiomas::IdiomaAtual(), 2);
    EXPECT_EQ(TIdiomas::LerTexto("EXTRA_PRINCIPAL", "x"), "Extra");
    EXPECT_EQ(TIdiomas::LerTexto("DESTINO_PRINCIPAL", "Route"), "Route");
    EXPECT_EQ(TIdiomas::LerTexto("MSG_DUAS", "One\r\nTwo"), "One\r\nTwo");
    // Stored keys are still read, missing ones come back from their defaults with line breaks
    // intact, and the read-only file stays unchanged.
    EXPECT_EQ(ReadFile(Arquivo()), guardado);
}

TEST_F(Idiomas, AFileThatCannotBeReadIsNamedAndKept)
{
    for (const char* tipo : {"folder", "fifo"}) {
        SCOPED_TRACE(tipo);
        // Something other than a regular file is put at the path; the assert stops the test if it
        // could not be made.
        ASSERT_EQ(std::string(tipo) == "folder" ? mkdir(Arquivo().c_str(), 0755)
                                                : mkfifo(Arquivo().c_str(), 0644),
                  0);
        try {
            TIdiomas::LerTexto("DESTINO_PRINCIPAL", "Destino");
            ADD_FAILURE() << "a text was given";
        } catch (const platform::ReadError& erro) {
            EXPECT_EQ(erro.Path(), Arquivo());
        }
        // Unlike a missing file, an unreadable one is not taken as Portuguese.
        EXPECT_THROW(TIdiomas::IdiomaAtual(), platform::ReadError);
        struct stat info {};
        ASSERT_EQ(lstat(Arquivo().c_str(), &info), 0);
        // lstat looks at the path itself: the failed calls must leave the folder or fifo in place
        // rather than write a new file there.
        EXPECT_FALSE(S_ISREG(info.st_mode)) << "replaced by a file";
        std::string(tipo) == "folder" ? rmdir(Arquivo().c_str()) : unlink(Arquivo().c_str());
    }
}

} // namespace
