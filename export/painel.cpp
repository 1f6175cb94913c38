#include "painel.h"

#include <algorithm>

namespace {

template <typename Registro>
Registro& Achar(std::vector<std::unique_ptr<Registro>>& lista, int numero)
{
    for (auto& registro : lista) {
        if (registro->Numero == numero) {
            return *registro;
        }
    }
    lista.push_back(std::make_unique<Registro>(numero));
    return *lista.back();
}

template <typename Registro>
int ContarNumerados(const std::vector<std::unique_ptr<Registro>>& lista)
{
    return static_cast<int>(std::count_if(
        lista.begin(), lista.end(), [](const auto& registro) { return registro->Numero != 0; }));
}

template <typename Registro> int Maior(const std::vector<std::unique_ptr<Registro>>& lista)
{
    int maior = 0;
    for (const auto& registro : lista) {
        maior = std::max(maior, registro->Numero);
    }
    return maior;
}

} // namespace

TDestinos& TPainel::Destino(int numero)
{
    return Achar(Destinos, numero);
}

TExtras& TPainel::Extra(int numero)
{
    return Achar(Extras, numero);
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
    return Maior(Destinos);
}

int TPainel::MaiorExtra() const noexcept
{
    return Maior(Extras);
}
