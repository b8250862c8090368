#include "CmdFormat.h"

#include <UnitsTools.h>

#include <QCoreApplication>

#include <cmath>

namespace
{
  const double THE_INFINITE = 1e100;

  LengthUnit workingUnit()
  {
    return UnitsTools::StaticOptionUnits("xstep.quorvane.unit");
  }

  LengthUnit displayUnit()
  {
    const LengthUnit aUnit = UnitsTools::StaticOptionUnits("xstep.gui.unit");
    return aUnit == LengthUnit_UNDEFINED ? workingUnit() : aUnit;
  }

  QString infinityText(double theValue)
  {
    return theValue >= THE_INFINITE ? QStringLiteral("+inf") : QStringLiteral("-inf");
  }
}

QString CmdFormat::LengthUnit()
{
  return QCoreApplication::translate("UnitsTools", UnitsTools::UnitsToOption(displayUnit())).toLower();
}

double CmdFormat::DisplayScale()
{
  return UnitsTools::UnitsScaleFactor(workingUnit(), displayUnit());
}

double CmdFormat::WorkingScale()
{
  return UnitsTools::UnitsScaleFactor(displayUnit(), workingUnit());
}

QString CmdFormat::Length(double theLength)
{
  if (std::abs(theLength) >= THE_INFINITE)
  {
    return infinityText(theLength);
  }
  const double aValue = theLength * DisplayScale();
  if (std::abs(aValue) >= THE_INFINITE)
  {
    return infinityText(aValue);
  }
  return QString::number(aValue, 'g', 6) + " " + LengthUnit();
}

QString CmdFormat::Area(double theArea)
{
  const double aScale = DisplayScale();
  return QString::number(theArea * aScale * aScale, 'g', 6) + " " + LengthUnit() + QChar(0x00B2);
}

QString CmdFormat::Volume(double theVolume)
{
  const double aScale = DisplayScale();
  return QString::number(theVolume * aScale * aScale * aScale, 'g', 6) + " " + LengthUnit() + QChar(0x00B3);
}

QString CmdFormat::Float(double theNumber)
{
  return QString::number(theNumber, 'g', 6);
}

QString CmdFormat::XYZ(double theX, double theY, double theZ)
{
  return Length(theX) + ", " + Length(theY) + ", " + Length(theZ);
}

QString CmdFormat::RGBA(const Quantity_ColorRGBA& theColor)
{
  // Truncated as the colour pickers show them; the tolerance keeps a
  // component of 1.0 that comes back from sRGB as 0.99999 at 255.
  const auto aByte = [](double theValue) { return int(theValue * 255.0 + 1.0e-4); };
  double aRgb[3] = {0.0, 0.0, 0.0};
  theColor.GetRGB().Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
  const int anAlpha = aByte(theColor.Alpha());
  const QString aText =
    anAlpha == 255 ? QString::asprintf("RGB(%d, %d, %d)", aByte(aRgb[0]), aByte(aRgb[1]), aByte(aRgb[2]))
                   : QString::asprintf("RGBA(%d, %d, %d, %d)", aByte(aRgb[0]), aByte(aRgb[1]), aByte(aRgb[2]), anAlpha);
  const char* aName = Quantity_Color::StringName(theColor.GetRGB().Name());
  return aText + " [" + QCoreApplication::translate("ColorName", aName).toLower() + "]";
}
