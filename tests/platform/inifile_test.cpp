#include <gtest/gtest.h>
#include <sys/stat.h>

#include "inifile.h"
#include "readfile.h"
#include "savefile.h"
#include "testsupport.h"

using platform::IniFile;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

TEST(IniFile, ReadsAsTheProfileFunctionsDo)
{
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteFile(path, "[Geral]\r\n"
                    "Nome =  Orvane  \r\n"
                    "aspas=\"  com brancos \"\r\n"
                    "simples='x'\r\n"
                    "meia=\"sem fim\r\n"
                    "vazio=\r\n"
                    "dup=primeiro\r\n"
                    "DUP=segundo\n"
                    "igual=a=b\r\n"
                    "[ outra ]\r\n"
                    "Nome=outra\r\n");
    IniFile ini(path);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"Geral", "Nome", "Orvane"},          // trimmed
        {"GERAL", "nome", "Orvane"},          // case-insensitive section and key
        {"Geral", "aspas", "  com brancos "}, // a matching pair of quotes is removed
        {"Geral", "simples", "x"},
        {"Geral", "meia", "\"sem fim"}, // an unmatched quote stays
        {"Geral", "vazio", ""},
        {"Geral", "dup", "primeiro"}, // the first line of a key wins
        {"Geral", "igual", "a=b"},    // the value is the rest after the first '='
        {"Outra", "nome", "outra"},
        {"Geral", "falta", "<padrao>"},
        {"Falta", "Nome", "<padrao>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<padrao>"), c.expected)
            << c.section << "/" << c.key;
    }
    EXPECT_TRUE(ini.ValueExists("geral", "VAZIO"));
    EXPECT_FALSE(ini.ValueExists("geral", "falta"));
    EXPECT_TRUE(ini.SectionExists("OUTRA"));
}

TEST(IniFile, WritesInPlaceAppendsToSectionAndUsesCrLf)
{
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteFile(path, "[A]\nk1=1\nk2=2\n\n[B]\nx=9\n");
    platform::WriteProfileString(path, "a", "K1", "um");     // replaced in its own line
    platform::WriteProfileString(path, "A", "k3", "3");      // after the section's last key
    platform::WriteProfileString(path, "C", "novo", "\xE7"); // new section at the end, bytes kept
    EXPECT_EQ(ReadFile(path),
              "[A]\r\nK1=um\r\nk2=2\r\nk3=3\r\n\r\n[B]\r\nx=9\r\n[C]\r\nnovo=\xE7\r\n");
}

TEST(IniFile, FirstWriteCreatesFileAndSection)
{
    TempDir dir;
    const std::string path = dir.File("novo.ini");
    EXPECT_EQ(platform::ReadProfileString(path, "S", "k", "d"), "d");
    EXPECT_NE(access(path.c_str(), F_OK), 0) << "reading never creates the file";
    platform::WriteProfileString(path, "S", "k", "v");
    EXPECT_EQ(ReadFile(path), "[S]\r\nk=v\r\n");
}

TEST(IniFile, UnwritableLocationsRaiseTheWriteErrorWithThePathAndWhy)
{
    TempDir dir;
    const std::string folder = dir.File("somente-leitura");
    mkdir(folder.c_str(), 0555);
    const std::string readOnlyFile = dir.File("ro.ini");
    WriteFile(readOnlyFile, "[S]\r\nk=v\r\n");
    chmod(readOnlyFile.c_str(), 0444);
    WriteFile(dir.File("arquivo"), "x");
    mkdir(dir.File("pasta.ini").c_str(), 0755);

    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {folder + "/x.ini", "Permission denied"},
        {readOnlyFile, "Permission denied"},
        {dir.File("falta/x.ini"), "No such file or directory"},
        {dir.File("arquivo/x.ini"), "Not a directory"},
    };
    for (const Case& c : cases) {
        try {
            platform::WriteProfileString(c.path, "S", "k", "novo");
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const platform::WriteError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + c.path + ": " + c.reason);
            EXPECT_EQ(e.Path(), c.path);
        }
    }
    // A folder of the file's name is named when it is read, before any write.
    try {
        platform::WriteProfileString(dir.File("pasta.ini"), "S", "k", "novo");
        ADD_FAILURE() << "no error for a folder";
    } catch (const platform::ReadError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to read " + dir.File("pasta.ini") + ": it is a folder, not a file");
    }
    EXPECT_EQ(ReadFile(readOnlyFile), "[S]\r\nk=v\r\n");
    // Writing the value already stored changes nothing and so does not fail.
    EXPECT_NO_THROW(platform::WriteProfileString(readOnlyFile, "S", "k", "v"));
}

TEST(IniFile, EntriesAreExactlyWhatReadsReach)
{
    TempDir dir;
    const std::string path = dir.File("a.ini");
    // A key before any header, a broken header, and a repeated section.
    WriteFile(path, "solto=1\r\n[ a }\r\n[A]\r\nk=1\r\n[b]\r\nz=0\r\n[a]\r\nk=2\r\nnova=3\r\n");
    IniFile ini(path);
    std::vector<std::string> reached;
    for (const auto& e : ini.Entries()) {
        reached.push_back(e.section + "/" + e.key + "=" + e.value
                          + (e.firstSection ? "" : " (hidden)"));
        if (e.firstSection) {
            EXPECT_EQ(ini.ReadString(e.section, e.key, "?"), e.value);
        }
    }
    EXPECT_EQ(reached,
              (std::vector<std::string>{"A/k=1", "b/z=0", "a/k=2 (hidden)", "a/nova=3 (hidden)"}));
    EXPECT_EQ(ini.ReadString("", "solto", "?"), "?");
    EXPECT_EQ(ini.ReadString("a", "nova", "?"), "?");
}

TEST(IniFile, LineEndsOfEverySystemReadAlike)
{
    TempDir dir;
    struct Case {
        const char* name;
        const char* bytes;
    };
    const Case cases[] = {
        {"CR LF", "[S]\r\na=1\r\n\r\nb=2\r\n"},
        {"LF", "[S]\na=1\n\nb=2\n"},
        {"CR", "[S]\ra=1\r\rb=2\r"},
        {"mixed, no last line end", "[S]\ra=1\r\n\nb=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File("ends.ini");
        WriteFile(path, c.bytes);
        IniFile ini(path);
        EXPECT_EQ(ini.ReadString("S", "a", "?"), "1");
        EXPECT_EQ(ini.ReadString("S", "b", "?"), "2");
        EXPECT_EQ(ini.ReadSection("S"), (std::vector<std::string>{"a", "b"}));
        ini.WriteString("S", "a", "3");
        ini.UpdateFile();
        EXPECT_EQ(ReadFile(path), "[S]\r\na=3\r\n\r\nb=2\r\n");
    }
}

TEST(IniFile, AFileThatCannotBeReadIsNamedAndNeverWrittenOver)
{
    TempDir dir;
    mkdir(dir.File("folder.ini").c_str(), 0755);
    mkfifo(dir.File("fifo.ini").c_str(), 0644);
    const std::string over = "[S]\r\nk=v\r\n" + std::string(IniFile::kMaxBytes, ';');
    WriteFile(dir.File("big.ini"), over);
    for (const char* name : {"folder.ini", "fifo.ini", "big.ini"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.File(name);
        try {
            platform::WriteProfileString(path, "S", "k", "new");
            ADD_FAILURE() << "written";
        } catch (const platform::ReadError& e) {
            EXPECT_EQ(e.Path(), path);
        }
        EXPECT_THROW(platform::ReadProfileString(path, "S", "k", ""), platform::ReadError);
    }
    EXPECT_EQ(ReadFile(dir.File("big.ini")), over);

    // Nor is a file written that its reader would refuse.
    const std::string full = "[S]\r\nk=v\r\n" + std::string(IniFile::kMaxBytes - 20, ';') + "\r\n";
    WriteFile(dir.File("full.ini"), full);
    EXPECT_EQ(platform::ReadProfileString(dir.File("full.ini"), "S", "k", ""), "v");
    EXPECT_THROW(
        platform::WriteProfileString(dir.File("full.ini"), "S", "k2", std::string(20, 'x')),
        platform::WriteError);
    EXPECT_EQ(ReadFile(dir.File("full.ini")), full);
}
