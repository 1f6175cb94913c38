#include "usertexts.h"

#include <sys/stat.h>

#include <map>
#include <stdexcept>
#include <tuple>
#include <variant>

#include "cp1252.h"
#include "idiomas.h"
#include "programdir.h"
#include "textos.h"
#include "usererror.h"

namespace {

enum class Source { LanguageFile, Defaults };

std::string Render(const platform::UserText& text, int idioma, bool utf8, Source source);

// The language file as it stands: a change of it (by the user, or by a look-up
// that stored a default) makes every text be read anew.
struct FileStamp {
    std::string path;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long seconds = 0;
    long nanoseconds = 0;
    bool operator==(const FileStamp& other) const
    {
        return std::tie(path, exists, device, inode, size, seconds, nanoseconds)
               == std::tie(other.path, other.exists, other.device, other.inode, other.size,
                           other.seconds, other.nanoseconds);
    }
};

FileStamp StampOf(const std::string& path)
{
    FileStamp stamp;
    stamp.path = path;
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        stamp = {
            path, true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    }
    return stamp;
}

// The text of a key as the language file words it. A message names many
// keys (a check of thousands of numbers, thousands of times), and the file
// is read once for all of them while it stays as it is.
std::string Model(const std::string& key, int idioma, const std::string& padrao)
{
    static FileStamp known;
    static std::map<std::pair<int, std::string>, std::string> models;
    const std::string path = platform::ProgramDirectory() + "IDIOMAS93.INI";
    if (!(StampOf(path) == known)) {
        models.clear();
    }
    const auto found = models.find({idioma, key});
    if (found != models.end()) {
        return found->second;
    }
    std::string model = TIdiomas::LerTextoNoIdioma(idioma, key, padrao);
    known = StampOf(path);
    models[{idioma, key}] = model;
    return model;
}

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
    const std::string model =
        source == Source::Defaults ? padrao : Model(text.Key(), idioma, padrao);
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

// How an error shows itself: a language file that cannot be read must not
// hide the error being shown (it may be the file's own); the defaults of
// the run's language, or Portuguese, say it then.
std::string RenderShown(const platform::UserText& text, bool utf8)
{
    try {
        return RenderCurrent(text, utf8);
    } catch (const platform::UserError&) {
        int idioma = 0;
        try {
            idioma = TIdiomas::IdiomaAtual();
        } catch (const platform::UserError&) {
        }
        return Render(text, idioma, utf8, Source::Defaults);
    } catch (const std::out_of_range&) {
        // A key without a row: the key and its arguments, never a crash.
        return platform::UnrenderedText(text, utf8);
    }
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
    platform::SetTextRenderer(&RenderShown);
}
