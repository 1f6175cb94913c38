#include <gtest/gtest.h>

#include "keyscript.h"
#include "matrixfixture.h"
#include "testsupport.h"

namespace {

class DepartureTime : public ::testing::Test {
  protected:
    void SetUp() override { TFlexLed::GravarFontesPadrao(); }
    testsupport::ScopedProgramDirectory dir;
};

} // namespace

TEST_F(DepartureTime, ASampleTimeIsDrawnWhereTheFieldStands)
{
    // The field in another font than the text around it, after a division.
    Panel field(16, 96, tfLumivaria16x7, false, 20);
    field.m->AtivarDigitacao();
    PlayKeys(*field.m, "101 {Font:7}SAI {Time} H");
    Panel typed(16, 96, tfLumivaria16x7, false, 20);
    typed.m->AtivarDigitacao();
    PlayKeys(*typed.m, "101 {Font:7}SAI 08:45 H");
    ASSERT_NE(Picture(*field.m, 16, 96), Picture(*typed.m, 16, 96));

    const std::string records = Records(*field.m);
    field.m->MostrarHorario("08:45");
    EXPECT_EQ(Picture(*field.m, 16, 96), Picture(*typed.m, 16, 96));
    EXPECT_EQ(field.m->Rotulo(), typed.m->Rotulo());
    // The field keeps its place, its width and its box.
    EXPECT_EQ(Records(*field.m), Records(*typed.m));
    EXPECT_EQ(records.size(), Records(*field.m).size());
    EXPECT_GT(field.m->HorarioColunaInicial(), 0);

    // Without a field nothing changes.
    const std::string before = Picture(*typed.m, 16, 96);
    typed.m->MostrarHorario("12:34");
    EXPECT_EQ(Picture(*typed.m, 16, 96), before);
}
