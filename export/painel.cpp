/*
 * Finds, counts and orders a panel's numbered records. Each list owns its records through
 * unique_ptr, so the pointers held in the number maps stay valid as the vectors grow. The maps
 * find a record by number without a scan. EmOrdem also creates the records missing from gaps and
 * registers them, so later lookups find them.
 */
#include "painel.h"

#include <algorithm>

namespace {

template <typename Registro>
Registro& Achar(std::vector<std::unique_ptr<Registro>>& lista, std::map<int, Registro*>& porNumero,
                int numero)
{
    // A number asked for twice gives the same record.
    const auto achado = porNumero.find(numero);
    if (achado != porNumero.end()) {
        return *achado->second;
    }
    // Any number is accepted here, 0 and negatives included; only EmOrdem leaves them aside.
    lista.push_back(std::make_unique<Registro>(numero));
    porNumero.emplace(numero, lista.back().get());
    return *lista.back();
}

template <typename Registro>
int ContarNumerados(const std::vector<std::unique_ptr<Registro>>& lista)
{
    // Records numbered 0 are left out of the count.
    return static_cast<int>(std::count_if(
        lista.begin(), lista.end(), [](const auto& registro) { return registro->Numero != 0; }));
}

template <typename Registro> int Maior(const std::map<int, Registro*>& porNumero)
{
    // Uses the map's highest key, never below 0. An empty map, or one with only negative numbers,
    // gives 0.
    return porNumero.empty() ? 0 : std::max(0, porNumero.rbegin()->first);
}

template <typename Registro>
std::vector<Registro*> EmOrdem(std::vector<std::unique_ptr<Registro>>& lista,
                               std::map<int, Registro*>& porNumero)
{
    // The numbers in use are walked, and only the gaps between them are
    // filled, so the cost follows the records and the highest number.
    std::vector<Registro*> ordem;
    int proximo = 1;
    // Starts at 1, so records numbered 0 or less are never listed. For example, numbers 2 and 5
    // create empty records 1, 3 and 4, and the order is 1 to 5.
    for (auto it = porNumero.lower_bound(1); it != porNumero.end(); ++it) {
        for (; proximo < it->first; ++proximo) {
            lista.push_back(std::make_unique<Registro>(proximo));
            ordem.push_back(lista.back().get());
        }
        ordem.push_back(it->second);
        proximo = it->first + 1;
    }
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        // emplace keeps keys already present, so only the new gap records are added. ordem[i] is
        // number i + 1.
        porNumero.emplace(static_cast<int>(i) + 1, ordem[i]);
    }
    return ordem;
}

} // namespace

TDestinos& TPainel::Destino(int numero)
{
    return Achar(Destinos, mDestinosPorNumero, numero);
}

TExtras& TPainel::Extra(int numero)
{
    return Achar(Extras, mExtrasPorNumero, numero);
}

int TPainel::QtdeDestinos() const noexcept
{
    return ContarNumerados(Destinos);
}

int TPainel::QtdeExtras() const noexcept
{
    return ContarNumerados(Extras);
}

int TPainel::MaiorDestino() const noexcept
{
    return Maior(mDestinosPorNumero);
}

int TPainel::MaiorExtra() const noexcept
{
    return Maior(mExtrasPorNumero);
}

std::vector<TDestinos*> TPainel::DestinosEmOrdem()
{
    return EmOrdem(Destinos, mDestinosPorNumero);
}

std::vector<TExtras*> TPainel::ExtrasEmOrdem()
{
    return EmOrdem(Extras, mExtrasPorNumero);
}
