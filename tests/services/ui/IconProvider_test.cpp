#include <IconProvider.h>

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace
{
  //! A grey-scale picture of the given rows.
  QImage greyImage(std::initializer_list<std::initializer_list<int>> theRows)
  {
    QImage anImage(int(theRows.begin()->size()), int(theRows.size()), QImage::Format_Grayscale8);
    int aRow = 0;
    for (const auto& aValues : theRows)
    {
      int aCol = 0;
      for (int aValue : aValues)
      {
        anImage.scanLine(aRow)[aCol++] = uchar(aValue);
      }
      ++aRow;
    }
    return anImage;
  }
}

TEST(IconProviderTest, ThemesColourTheInk)
{
  // ink (0) on white (255), and a faint grey (200) below and right of ink
  const QImage aGrey = greyImage({{0, 255, 255}, {255, 200, 255}, {255, 255, 100}});
  struct Case
  {
    const char* Name;
    IconProvider::Theme Theme;
    QPoint Pixel;
    QRgb Expected;
  };
  const Case THE_CASES[] = {
    {"black ink", IconProvider::Theme_Black, {0, 0}, qRgba(0, 0, 0, 255)},
    {"black background", IconProvider::Theme_Black, {1, 0}, qRgba(255, 255, 255, 0)},
    {"black grey", IconProvider::Theme_Black, {2, 2}, qRgba(100, 100, 100, 155)},
    {"white ink", IconProvider::Theme_White, {0, 0}, qRgba(255, 255, 255, 255)},
    {"white grey", IconProvider::Theme_White, {2, 2}, qRgba(155, 155, 155, 155)},
    {"shadowed ink", IconProvider::Theme_WhiteShadowed, {0, 0}, qRgba(255, 255, 255, 255)},
    {"shadowed first row stays white", IconProvider::Theme_WhiteShadowed, {1, 0}, qRgba(255, 255, 255, 0)},
    {"shadowed faint pixel below-right of ink", IconProvider::Theme_WhiteShadowed, {1, 1}, qRgba(0, 0, 0, 255)},
    {"shadowed empty pixel below-right of faint", IconProvider::Theme_WhiteShadowed, {2, 1}, qRgba(0, 0, 0, 0)},
    {"shadowed dark enough stays white", IconProvider::Theme_WhiteShadowed, {2, 2}, qRgba(255, 255, 255, 155)},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const QImage aResult = IconProvider::Colorize(aGrey, aCase.Theme);
    ASSERT_EQ(aResult.format(), QImage::Format_ARGB32);
    ASSERT_EQ(aResult.size(), aGrey.size());
    EXPECT_EQ(aResult.pixel(aCase.Pixel), aCase.Expected);
  }
}

TEST(IconProviderTest, ColourIconsAndMissingIcons)
{
  QImage aColour(4, 4, QImage::Format_ARGB32);
  aColour.fill(qRgba(10, 200, 30, 255));
  for (IconProvider::Theme aTheme :
       {IconProvider::Theme_Black, IconProvider::Theme_White, IconProvider::Theme_WhiteShadowed})
  {
    EXPECT_EQ(IconProvider::Colorize(aColour, aTheme), aColour);
  }
  IconProvider aProvider(IconProvider::Theme_White);
  QSize aSize(-5, -5);
  EXPECT_TRUE(aProvider.requestImage("no_such_icon_16px.png", &aSize, QSize()).isNull());
  EXPECT_EQ(aSize, QSize(-5, -5)) << "untouched";
}
