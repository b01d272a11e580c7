// Numbers in files must not follow the global C locale, which a GUI toolkit
// or a library may switch to the user's locale at any time.
#include "vexa/common/Convert.hpp"
#include "vexa/common/Format.hpp"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace vexa {
namespace {

class GermanGlobalLocale : public testing::Test {
protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is not installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(GermanGlobalLocale, NumbersKeepThePoint) {
    EXPECT_EQ(FloatToStrGeneral(1.5), "1.5");
    EXPECT_EQ(FloatToStrGeneral(1.5e-6), "1.5E-6");
    EXPECT_EQ(Format("%g|%f|%e|%n|%.1m", {1.5, 1.5, 1.5, 1234.5, 1234.5}),
              "1.5|1.50|1.50000000000000E+000|1,234.50|1,234.5");
    double value = 0;
    EXPECT_TRUE(TryStrToFloatPoint("2.25", value));
    EXPECT_EQ(value, 2.25);
}

TEST_F(GermanGlobalLocale, ExplicitSettingsWin) {
    const RegionalSettings american = RegionalSettings::FromLocale("en_US.UTF-8");
    EXPECT_EQ(StrToFloat("1.5", american), 1.5);
    EXPECT_EQ(FloatToStr(1.5, american), "1.5");
}

} // namespace
} // namespace vexa
