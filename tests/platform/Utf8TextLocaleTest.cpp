/*
 * Checks that Utf8TextLocale::Ensure() succeeds under three inherited locales and leaves
 * LC_NUMERIC as it was. The locale belongs to the whole process, so the fixture puts the earlier
 * one back after each test.
 */
#include "platform/Utf8TextLocale.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

using namespace tavrin;

namespace {

class Utf8TextLocaleTest : public ::testing::TestWithParam<const char*>
{
protected:
    // A null name only queries. The result is copied because later setlocale calls may overwrite
    // its buffer.
    void SetUp() override { m_saved = std::setlocale(LC_ALL, nullptr); }
    void TearDown() override { std::setlocale(LC_ALL, m_saved.c_str()); }

private:
    std::string m_saved;
};

} // namespace

// Whatever locale the program inherits, text is UTF-8 afterwards and numbers keep theirs.
TEST_P(Utf8TextLocaleTest, EncodingBecomesUtf8AndTheOtherCategoriesStay)
{
    ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr);
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);

    EXPECT_TRUE(Utf8TextLocale::Ensure());
    EXPECT_TRUE(Utf8TextLocale::IsActive());
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), numeric);
}

INSTANTIATE_TEST_SUITE_P(Inherited, Utf8TextLocaleTest, ::testing::Values("C", "POSIX", "C.UTF-8"));
