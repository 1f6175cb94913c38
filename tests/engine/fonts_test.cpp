#include <gtest/gtest.h>

#include "flexled.h"
#include "glyphart.h"

TEST(Fonts, Placeholder)
{
    EXPECT_EQ(TFlexLed::CodigoFonte(tfLumivaria8x7), "7");
}
