// Linked into the test programs whose tests read the core's messages in
// English: the messages are rendered through the language texts, in the
// language a user would choose with --lang en, whatever the language file says.
#include <gtest/gtest.h>

#include "idiomas.h"
#include "usertexts.h"

namespace {

class EnglishMessages final : public ::testing::Environment {
  public:
    void SetUp() override
    {
        InstallTextRenderer();
        TIdiomas::SetRunLanguage(2);
    }
    void TearDown() override { TIdiomas::SetRunLanguage(std::nullopt); }
};

const auto* const kEnglish = ::testing::AddGlobalTestEnvironment(new EnglishMessages);

} // namespace
