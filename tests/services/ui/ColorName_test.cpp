#include <ColorName.h>

#include "UiTestTools.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{
  //! Translates GRAY and GRAY50 of the colour names, nothing else.
  class GrayTranslator : public QTranslator
  {
  public:
    QString translate(const char* theContext, const char* theText, const char*, int) const override
    {
      if (QByteArray(theContext) != "ColorName")
        return QString();
      if (QByteArray(theText) == "GRAY")
        return QString::fromUtf8("GRIS");
      if (QByteArray(theText) == "GRAY50")
        return QString::fromUtf8("never used");
      return QString();
    }
    bool isEmpty() const override { return false; }
  };
}

TEST(ColorNameTest, NamesByValueWithOnlyTheBaseNameTranslated)
{
  UiTest::EnsureApp();
  struct Case
  {
    int Value;
    const char* English;
    const char* WithGray; // with GRAY translated
  };
  const Case THE_CASES[] = {
    {0, "BLACK", "BLACK"},
    {9, "AQUAMARINE1", "AQUAMARINE1"},
    {98, "DARKSLATEGRAY", "DARKSLATEGRAY"},
    {131, "GRAY", "GRIS"},
    {132, "GRAY0", "GRIS0"},
    {182, "GRAY50", "GRIS50"},
    {215, "GRAY83", "GRIS83"},
    {216, "GRAY85", "GRIS85"},
    {437, "BEET", "BEET"},
    {458, "SLATEGRAY", "SLATEGRAY"},
    {508, "WHITE", "WHITE"},
    {509, "", ""},
    {100000, "", ""},
    {-1, "", ""},
  };
  GrayTranslator aTranslator;
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Value);
    EXPECT_EQ(ColorName::trColor(Quantity_NameOfColor(aCase.Value)), aCase.English);
    QCoreApplication::installTranslator(&aTranslator);
    EXPECT_EQ(ColorName::trColor(Quantity_NameOfColor(aCase.Value)), aCase.WithGray);
    QCoreApplication::removeTranslator(&aTranslator);
  }
}
