#pragma once

// What both project-file targets do with a file: open it as the designer
// does, export what opened, and check that a refused file is left as it was
// and that an opened one saves and opens again to the same rows.
#include <cstdlib>
#include <string>

#include "controllerfilereader.h"
#include "dtm_destino.h"
#include "exportacaoprojeto.h"
#include "flexled.h"
#include "fuzzfolder.h"
#include "geracaoarquivo.h"
#include "programdir.h"
#include "savefile.h"
#include "usererror.h"

namespace projectfuzzing {

inline void Check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// A fresh program folder with the default fonts; returns it.
inline std::string Setup(const char* name)
{
    const std::string folder = FuzzFolder(name);
    platform::SetProgramDirectory(folder);
    TFlexLed::GravarFontesPadrao();
    return folder;
}

inline std::string ReadAll(const std::string& path)
{
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
            bytes.append(buffer, n);
        }
        std::fclose(f);
    }
    return bytes;
}

inline void Export(TDtm_Destino& dados)
{
    if (!dados.TemDados()) {
        return;
    }
    TGeracaoArquivo gerador;
    gerador.DefinirFormato(2);
    ExportacaoProjeto::Preencher(dados, ExportacaoProjeto::PosicoesDaTabela(dados), gerador);
    const std::string bytes = gerador.Montar();
    // What the writer makes, its own reader takes without a complaint.
    Check(ReadControllerFile(bytes).Ok());
}

// Only errors meant for the user may leave the loader; anything else
// escapes and stops the run. A file the program wrote itself must open.
inline void OpenAndExport(const std::string& path, bool saveAgain, bool ours = false)
{
    const std::string bytes = ReadAll(path);
    TDtm_Destino dados;
    bool opened = false;
    try {
        opened = dados.AbrirTabela(path);
    } catch (const platform::UserError&) {
        Check(!ours);
        Check(ReadAll(path) == bytes);
        return;
    }
    Check(opened || !ours);
    if (!opened) {
        return;
    }
    try {
        Export(dados);
    } catch (const platform::UserError&) {
        // A value the controller file cannot hold is refused by name.
    }
    if (saveAgain) {
        const std::string copy = path + ".again.ov1";
        const std::vector<const store::MemTable::Values*> before =
            dados.Cds_DestinosExtras().AllRows();
        std::vector<store::MemTable::Values> rows;
        for (const auto* row : before) {
            rows.push_back(*row);
        }
        dados.SalvarArquivo(copy);
        TDtm_Destino again;
        Check(again.AbrirTabela(copy));
        const auto after = again.Cds_DestinosExtras().AllRows();
        Check(after.size() == rows.size());
        // A column the file lacks loads as null; once saved it reads back as
        // any null number does, 0 or false.
        const store::MemTable& table = dados.Cds_DestinosExtras();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t f = 0; f < rows[i].size(); ++f) {
                store::Value& value = rows[i][f];
                const store::FieldType type = table.Field(static_cast<int>(f)).type;
                if (store::IsNull(value) && type == store::FieldType::Integer) {
                    value = std::int32_t{0};
                } else if (store::IsNull(value) && type == store::FieldType::Boolean) {
                    value = false;
                }
            }
            Check(*after[i] == rows[i]);
        }
    }
}

} // namespace projectfuzzing
