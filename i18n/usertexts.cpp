#include "usertexts.h"

#include <variant>

#include "cp1252.h"
#include "idiomas.h"
#include "textos.h"

namespace {

enum class Source { LanguageFile, Defaults };

std::string Render(const platform::UserText& text, int idioma, bool utf8, Source source);

std::string ArgumentText(const platform::TextArgument& argument, int idioma, bool utf8,
                         Source source)
{
    struct Visitor {
        int idioma;
        bool utf8;
        Source source;
        std::string operator()(const platform::Cp1252Text& value) const
        {
            return utf8 ? platform::Cp1252ToUtf8(value.Bytes()) : value.Bytes();
        }
        std::string operator()(const platform::Utf8Text& value) const
        {
            return utf8 ? value.Bytes() : platform::Utf8ToCp1252WithCodes(value.Bytes());
        }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(const std::shared_ptr<const platform::UserText>& nested) const
        {
            return Render(*nested, idioma, utf8, source);
        }
    };
    return std::visit(Visitor{idioma, utf8, source}, argument.Get());
}

std::string Render(const platform::UserText& text, int idioma, bool utf8, Source source)
{
    const std::string padrao = TextoPadrao(text.Key(), idioma);
    const std::string model = source == Source::Defaults
                                  ? padrao
                                  : TIdiomas::LerTextoNoIdioma(idioma, text.Key(), padrao);
    std::vector<std::string> arguments;
    arguments.reserve(text.Arguments().size());
    for (const platform::TextArgument& argument : text.Arguments()) {
        arguments.push_back(ArgumentText(argument, idioma, utf8, source));
    }
    return FillArguments(utf8 ? platform::Cp1252ToUtf8(model) : model, arguments);
}

std::string RenderCurrent(const platform::UserText& text, bool utf8)
{
    return Render(text, TIdiomas::IdiomaAtual(), utf8, Source::LanguageFile);
}

} // namespace

std::string FillArguments(const std::string& model, const std::vector<std::string>& arguments)
{
    std::string filled;
    filled.reserve(model.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
        if (model[i] == '%' && i + 1 < model.size() && model[i + 1] >= '1' && model[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(model[i + 1] - '1');
            if (index < arguments.size()) {
                filled += arguments[index];
            }
            ++i;
        } else {
            filled += model[i];
        }
    }
    return filled;
}

platform::Cp1252Text RenderText(const platform::UserText& text)
{
    return platform::Cp1252Text(RenderCurrent(text, false));
}

platform::Utf8Text RenderTextUtf8(const platform::UserText& text)
{
    return platform::Utf8Text(RenderCurrent(text, true));
}

platform::Cp1252Text RenderText(const platform::UserText& text, int idioma)
{
    return platform::Cp1252Text(Render(text, idioma, false, Source::LanguageFile));
}

platform::Utf8Text RenderTextUtf8(const platform::UserText& text, int idioma)
{
    return platform::Utf8Text(Render(text, idioma, true, Source::LanguageFile));
}

platform::Utf8Text DefaultTextUtf8(const platform::UserText& text, int idioma)
{
    return platform::Utf8Text(Render(text, idioma, true, Source::Defaults));
}

void InstallTextRenderer() noexcept
{
    platform::SetTextRenderer(&RenderCurrent);
}
