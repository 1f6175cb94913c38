// Linked into the test programs that read the core's messages in the
// language their language file chooses, as the designer shows them: the
// messages are rendered through the language texts.
#include <gtest/gtest.h>

#include "usertexts.h"

namespace {

class TextRenderer final : public ::testing::Environment {
  public:
    void SetUp() override { InstallTextRenderer(); }
};

const auto* const kRenderer = ::testing::AddGlobalTestEnvironment(new TextRenderer);

} // namespace
