#include <Quantity_Color.hxx>

#include <Quantity_ColorHasher.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <Quantity_ColorTable.pxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_Real.hxx>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstring>

namespace
{
  std::atomic<double> THE_EPSILON(0.0001);

  const double THE_DEG_PER_RAD = 180.0 / 3.14159265358979323846;

  // D65 reference white and the sRGB primaries, as XYZ matrices.
  const double THE_WHITE[3] = { 0.95047, 1.0, 1.08883 };
  const double THE_RGB_TO_XYZ[3][3] = { { 0.4124564, 0.3575761, 0.1804375 },
                                        { 0.2126729, 0.7151522, 0.0721750 },
                                        { 0.0193339, 0.1191920, 0.9503041 } };
  const double THE_XYZ_TO_RGB[3][3] = { { 3.2404542, -1.5371385, -0.4985314 },
                                        { -0.9692660, 1.8760108, 0.0415560 },
                                        { 0.0556434, -0.2040259, 1.0572252 } };

  const double THE_LAB_EPS = 216.0 / 24389.0; // (6/29)^3

  double labForward(const double theT)
  {
    return theT > THE_LAB_EPS ? std::cbrt(theT) : theT * (841.0 / 108.0) + 4.0 / 29.0;
  }

  double labInverse(const double theT)
  {
    return theT > 6.0 / 29.0 ? theT * theT * theT : (108.0 / 841.0) * (theT - 4.0 / 29.0);
  }

  std::array<double, 3> rgbToLab(const double theR, const double theG, const double theB)
  {
    double aXyz[3];
    for (int i = 0; i < 3; ++i)
    {
      aXyz[i] = (THE_RGB_TO_XYZ[i][0] * theR + THE_RGB_TO_XYZ[i][1] * theG + THE_RGB_TO_XYZ[i][2] * theB) / THE_WHITE[i];
    }
    const double aFx = labForward(aXyz[0]), aFy = labForward(aXyz[1]), aFz = labForward(aXyz[2]);
    return { 116.0 * aFy - 16.0, 500.0 * (aFx - aFy), 200.0 * (aFy - aFz) };
  }

  std::array<double, 3> labToRgb(const double theL, const double theA, const double theB)
  {
    const double aFy = (theL + 16.0) / 116.0;
    const double aXyz[3] = { THE_WHITE[0] * labInverse(aFy + theA / 500.0), THE_WHITE[1] * labInverse(aFy),
                             THE_WHITE[2] * labInverse(aFy - theB / 200.0) };
    std::array<double, 3> aRgb;
    for (int i = 0; i < 3; ++i)
    {
      aRgb[i] = THE_XYZ_TO_RGB[i][0] * aXyz[0] + THE_XYZ_TO_RGB[i][1] * aXyz[1] + THE_XYZ_TO_RGB[i][2] * aXyz[2];
    }
    return aRgb;
  }

  // Hue in [0, 360), whatever the sign or size of the input.
  double normalizedHue(const double theHue)
  {
    if (!std::isfinite(theHue))
      return 0.0;
    double aHue = std::fmod(theHue, 360.0);
    if (aHue < 0.0)
      aHue += 360.0;
    return aHue >= 360.0 ? 0.0 : aHue;
  }

  double clamp01(const double theValue)
  {
    return theValue < 0.0 ? 0.0 : (theValue > 1.0 ? 1.0 : theValue);
  }

  // The table in CIELab, built once: nearest-name lookup compares there.
  const std::array<std::array<double, 3>, Quantity_NOC_NB>& labTable()
  {
    static const std::array<std::array<double, 3>, Quantity_NOC_NB> THE_TABLE = []() {
      std::array<std::array<double, 3>, Quantity_NOC_NB> aTable;
      for (int anIter = 0; anIter < Quantity_NOC_NB; ++anIter)
      {
        const float* aRgb = Quantity_ColorTable[anIter].Linear;
        aTable[anIter] = rgbToLab(aRgb[0], aRgb[1], aRgb[2]);
      }
      return aTable;
    }();
    return THE_TABLE;
  }

  // Family names without a plain row, and the row they stand for.
  struct ColorAlias
  {
    const char* Name;
    Quantity_NameOfColor Value;
  };
  const ColorAlias THE_ALIASES[] = {
    { "AQUAMARINE", Quantity_NOC_AQUAMARINE1 },       { "BLUE", Quantity_NOC_BLUE1 },
    { "CORNSILK", Quantity_NOC_CORNSILK1 },           { "CYAN", Quantity_NOC_CYAN1 },
    { "DEEPSKYBLUE", Quantity_NOC_DEEPSKYBLUE1 },     { "DODGERBLUE", Quantity_NOC_DODGERBLUE1 },
    { "LAVENDERBLUSH", Quantity_NOC_LAVENDERBLUSH1 }, { "LEMONCHIFFON", Quantity_NOC_LEMONCHIFFON1 },
    { "LIGHTCYAN", Quantity_NOC_LIGHTCYAN1 },         { "LIGHTSALMON", Quantity_NOC_LIGHTSALMON1 },
    { "MAGENTA", Quantity_NOC_MAGENTA1 },             { "NAVAJOWHITE", Quantity_NOC_NAVAJOWHITE1 },
  };

  void checkName(const Quantity_NameOfColor theName)
  {
    if (static_cast<unsigned int>(theName) >= static_cast<unsigned int>(Quantity_NOC_NB))
      throw Standard_OutOfRange("Bad name");
  }
}

Quantity_Color::Quantity_Color(const Standard_Real theC1, const Standard_Real theC2, const Standard_Real theC3,
                               const Quantity_TypeOfColor theType)
{
  SetValues(theC1, theC2, theC3, theType);
}

void Quantity_Color::SetValues(const Standard_Real theC1, const Standard_Real theC2, const Standard_Real theC3,
                               const Quantity_TypeOfColor theType)
{
  const NCollection_Vec3<float> aValues{ float(theC1), float(theC2), float(theC3) };
  switch (theType)
  {
    case Quantity_TOC_RGB:
      myRgb = aValues;
      return;
    case Quantity_TOC_sRGB:
      myRgb.SetValues(float(Convert_sRGB_To_LinearRGB(theC1)), float(Convert_sRGB_To_LinearRGB(theC2)),
                      float(Convert_sRGB_To_LinearRGB(theC3)));
      return;
    case Quantity_TOC_HLS:
      myRgb = Convert_HLS_To_LinearRGB(aValues);
      return;
    case Quantity_TOC_CIELab:
      myRgb = Convert_Lab_To_LinearRGB(aValues);
      return;
    case Quantity_TOC_CIELch:
      myRgb = Convert_Lab_To_LinearRGB(Convert_Lch_To_Lab(aValues));
      return;
  }
}

void Quantity_Color::Values(Standard_Real& theC1, Standard_Real& theC2, Standard_Real& theC3,
                            const Quantity_TypeOfColor theType) const
{
  NCollection_Vec3<float> aValues = myRgb;
  switch (theType)
  {
    case Quantity_TOC_RGB:
      break;
    case Quantity_TOC_sRGB:
      // Converted in double so that a value read back as sRGB bytes rounds
      // to the byte it was made from.
      theC1 = Convert_LinearRGB_To_sRGB(Standard_Real(myRgb.r()));
      theC2 = Convert_LinearRGB_To_sRGB(Standard_Real(myRgb.g()));
      theC3 = Convert_LinearRGB_To_sRGB(Standard_Real(myRgb.b()));
      return;
    case Quantity_TOC_HLS:
      aValues = Convert_LinearRGB_To_HLS(myRgb);
      break;
    case Quantity_TOC_CIELab:
      aValues = Convert_LinearRGB_To_Lab(myRgb);
      break;
    case Quantity_TOC_CIELch:
      aValues = Convert_Lab_To_Lch(Convert_LinearRGB_To_Lab(myRgb));
      break;
  }
  theC1 = aValues[0];
  theC2 = aValues[1];
  theC3 = aValues[2];
}

void Quantity_Color::ChangeContrast(const Standard_Real theDelta)
{
  NCollection_Vec3<float> aHls = Convert_LinearRGB_To_HLS(myRgb);
  aHls[2] = float(clamp01(aHls[2] * (1.0 + theDelta / 100.0)));
  myRgb = Convert_HLS_To_LinearRGB(aHls);
}

void Quantity_Color::ChangeIntensity(const Standard_Real theDelta)
{
  NCollection_Vec3<float> aHls = Convert_LinearRGB_To_HLS(myRgb);
  aHls[1] = float(clamp01(aHls[1] * (1.0 + theDelta / 100.0)));
  myRgb = Convert_HLS_To_LinearRGB(aHls);
}

void Quantity_Color::Delta(const Quantity_Color& theColor, Standard_Real& theDC, Standard_Real& theDI) const
{
  const NCollection_Vec3<float> aMine = Convert_LinearRGB_To_HLS(myRgb);
  const NCollection_Vec3<float> anOther = Convert_LinearRGB_To_HLS(theColor.myRgb);
  theDC = Standard_Real(aMine[2]) - Standard_Real(anOther[2]);
  theDI = Standard_Real(aMine[1]) - Standard_Real(anOther[1]);
}

Standard_Real Quantity_Color::SquareDistance(const Quantity_Color& theOther) const
{
  const double aDR = double(myRgb.r()) - double(theOther.myRgb.r());
  const double aDG = double(myRgb.g()) - double(theOther.myRgb.g());
  const double aDB = double(myRgb.b()) - double(theOther.myRgb.b());
  return aDR * aDR + aDG * aDG + aDB * aDB;
}

Standard_Real Quantity_Color::DeltaE2000(const Quantity_Color& theOther) const
{
  const std::array<double, 3> aLab1 = rgbToLab(myRgb.r(), myRgb.g(), myRgb.b());
  const std::array<double, 3> aLab2 = rgbToLab(theOther.myRgb.r(), theOther.myRgb.g(), theOther.myRgb.b());
  const double aL1 = aLab1[0], aA1 = aLab1[1], aB1 = aLab1[2];
  const double aL2 = aLab2[0], aA2 = aLab2[1], aB2 = aLab2[2];

  const double aC1 = std::hypot(aA1, aB1), aC2 = std::hypot(aA2, aB2);
  const double aCMean7 = std::pow((aC1 + aC2) * 0.5, 7.0);
  const double aG = 0.5 * (1.0 - std::sqrt(aCMean7 / (aCMean7 + 6103515625.0))); // 25^7
  const double aA1p = aA1 * (1.0 + aG), aA2p = aA2 * (1.0 + aG);
  const double aC1p = std::hypot(aA1p, aB1), aC2p = std::hypot(aA2p, aB2);
  const double aH1p = (aC1p == 0.0) ? 0.0 : normalizedHue(std::atan2(aB1, aA1p) * THE_DEG_PER_RAD);
  const double aH2p = (aC2p == 0.0) ? 0.0 : normalizedHue(std::atan2(aB2, aA2p) * THE_DEG_PER_RAD);

  const double aDLp = aL2 - aL1;
  const double aDCp = aC2p - aC1p;
  double aDhp = 0.0;
  if (aC1p * aC2p != 0.0)
  {
    aDhp = aH2p - aH1p;
    if (aDhp > 180.0)
      aDhp -= 360.0;
    else if (aDhp < -180.0)
      aDhp += 360.0;
  }
  const double aDHp = 2.0 * std::sqrt(aC1p * aC2p) * std::sin(aDhp * 0.5 / THE_DEG_PER_RAD);

  const double aLpMean = (aL1 + aL2) * 0.5;
  const double aCpMean = (aC1p + aC2p) * 0.5;
  double aHpMean = aH1p + aH2p;
  if (aC1p * aC2p != 0.0)
  {
    if (std::abs(aH1p - aH2p) <= 180.0)
      aHpMean *= 0.5;
    else
      aHpMean = (aHpMean < 360.0) ? (aHpMean + 360.0) * 0.5 : (aHpMean - 360.0) * 0.5;
  }

  const double aT = 1.0 - 0.17 * std::cos((aHpMean - 30.0) / THE_DEG_PER_RAD)
                  + 0.24 * std::cos((2.0 * aHpMean) / THE_DEG_PER_RAD)
                  + 0.32 * std::cos((3.0 * aHpMean + 6.0) / THE_DEG_PER_RAD)
                  - 0.20 * std::cos((4.0 * aHpMean - 63.0) / THE_DEG_PER_RAD);
  const double aDTheta = 30.0 * std::exp(-((aHpMean - 275.0) / 25.0) * ((aHpMean - 275.0) / 25.0));
  const double aCpMean7 = std::pow(aCpMean, 7.0);
  const double aRc = 2.0 * std::sqrt(aCpMean7 / (aCpMean7 + 6103515625.0));
  const double aLm50 = (aLpMean - 50.0) * (aLpMean - 50.0);
  const double aSl = 1.0 + 0.015 * aLm50 / std::sqrt(20.0 + aLm50);
  const double aSc = 1.0 + 0.045 * aCpMean;
  const double aSh = 1.0 + 0.015 * aCpMean * aT;
  const double aRt = -std::sin(2.0 * aDTheta / THE_DEG_PER_RAD) * aRc;

  const double aTermL = aDLp / aSl, aTermC = aDCp / aSc, aTermH = aDHp / aSh;
  return std::sqrt(aTermL * aTermL + aTermC * aTermC + aTermH * aTermH + aRt * aTermC * aTermH);
}

Quantity_NameOfColor Quantity_Color::Name(const Standard_Real theR, const Standard_Real theG, const Standard_Real theB)
{
  const std::array<double, 3> aLab = rgbToLab(theR, theG, theB);
  const std::array<std::array<double, 3>, Quantity_NOC_NB>& aTable = labTable();
  int aBest = 0;
  double aBestDist = RealLast();
  for (int anIter = 0; anIter < Quantity_NOC_NB; ++anIter)
  {
    const double aDL = aLab[0] - aTable[anIter][0];
    const double aDA = aLab[1] - aTable[anIter][1];
    const double aDB = aLab[2] - aTable[anIter][2];
    const double aDist = aDL * aDL + aDA * aDA + aDB * aDB;
    if (aDist < aBestDist)
    {
      aBestDist = aDist;
      aBest = anIter;
      if (aDist == 0.0)
        break;
    }
  }
  return Quantity_NameOfColor(aBest);
}

Standard_CString Quantity_Color::StringName(const Quantity_NameOfColor theName)
{
  checkName(theName);
  return Quantity_ColorTable[theName].Name;
}

Standard_Boolean Quantity_Color::ColorFromName(const Standard_CString theName, Quantity_NameOfColor& theColor)
{
  if (theName == nullptr)
    return Standard_False;
  // The longest name has 20 letters; anything much longer cannot match.
  char aKey[48];
  size_t aLen = 0;
  for (const char* aChar = theName; *aChar != '\0'; ++aChar)
  {
    if (*aChar == ' ' || *aChar == '_' || *aChar == '\t')
      continue;
    if (aLen + 1 >= sizeof(aKey))
      return Standard_False;
    aKey[aLen++] = char(std::toupper(static_cast<unsigned char>(*aChar)));
  }
  aKey[aLen] = '\0';
  if (aLen == 0)
    return Standard_False;

  for (int anIter = 0; anIter < Quantity_NOC_NB; ++anIter)
  {
    if (std::strcmp(aKey, Quantity_ColorTable[anIter].Name) == 0)
    {
      theColor = Quantity_NameOfColor(anIter);
      return Standard_True;
    }
  }
  for (const ColorAlias& anAlias : THE_ALIASES)
  {
    if (std::strcmp(aKey, anAlias.Name) == 0)
    {
      theColor = anAlias.Value;
      return Standard_True;
    }
  }
  return Standard_False;
}

Standard_Boolean Quantity_Color::ColorFromName(const Standard_CString theName, Quantity_Color& theColor)
{
  Quantity_NameOfColor aName = Quantity_NOC_BLACK;
  if (!ColorFromName(theName, aName))
    return Standard_False;
  theColor.SetValues(aName);
  return Standard_True;
}

Standard_Boolean Quantity_Color::ColorFromHex(const Standard_CString theHexCode, Quantity_Color& theColor)
{
  Quantity_ColorRGBA aColor;
  if (!Quantity_ColorRGBA::ColorFromHex(theHexCode, aColor, true))
    return Standard_False;
  theColor = aColor.GetRGB();
  return Standard_True;
}

TCollection_AsciiString Quantity_Color::ColorToHex(const Quantity_Color& theColor, const bool theToPrefixHash)
{
  TCollection_AsciiString aHex = Quantity_ColorRGBA::ColorToHex(Quantity_ColorRGBA(theColor), theToPrefixHash);
  aHex.Trunc(aHex.Length() - 2); // without the alpha byte
  return aHex;
}

Standard_Real Quantity_Color::Epsilon()
{
  return THE_EPSILON.load(std::memory_order_relaxed);
}

void Quantity_Color::SetEpsilon(const Standard_Real theEpsilon)
{
  THE_EPSILON.store(theEpsilon, std::memory_order_relaxed);
}

NCollection_Vec3<float> Quantity_Color::valuesOf(const Quantity_NameOfColor theName, const Quantity_TypeOfColor theType)
{
  checkName(theName);
  const Quantity_ColorTableEntry& anEntry = Quantity_ColorTable[theName];
  const NCollection_Vec3<float> aLinear(anEntry.Linear[0], anEntry.Linear[1], anEntry.Linear[2]);
  switch (theType)
  {
    case Quantity_TOC_RGB:
      return aLinear;
    case Quantity_TOC_sRGB:
      return NCollection_Vec3<float>(anEntry.SRgb[0] / 255.0f, anEntry.SRgb[1] / 255.0f, anEntry.SRgb[2] / 255.0f);
    case Quantity_TOC_HLS:
      return Convert_LinearRGB_To_HLS(aLinear);
    case Quantity_TOC_CIELab:
      return Convert_LinearRGB_To_Lab(aLinear);
    case Quantity_TOC_CIELch:
      return Convert_Lab_To_Lch(Convert_LinearRGB_To_Lab(aLinear));
  }
  return aLinear;
}

Standard_Real Quantity_Color::Convert_LinearRGB_To_sRGB(const Standard_Real theLinearValue)
{
  return theLinearValue <= 0.0031308 ? theLinearValue * 12.92
                                     : std::pow(theLinearValue, 1.0 / 2.4) * 1.055 - 0.055;
}

float Quantity_Color::Convert_LinearRGB_To_sRGB(const float theLinearValue)
{
  return float(Convert_LinearRGB_To_sRGB(Standard_Real(theLinearValue)));
}

Standard_Real Quantity_Color::Convert_sRGB_To_LinearRGB(const Standard_Real thesRGBValue)
{
  return thesRGBValue <= 0.04045 ? thesRGBValue / 12.92 : std::pow((thesRGBValue + 0.055) / 1.055, 2.4);
}

float Quantity_Color::Convert_sRGB_To_LinearRGB(const float thesRGBValue)
{
  return float(Convert_sRGB_To_LinearRGB(Standard_Real(thesRGBValue)));
}

void Quantity_Color::RgbHls(const Standard_Real theR, const Standard_Real theG, const Standard_Real theB,
                            Standard_Real& theH, Standard_Real& theL, Standard_Real& theS)
{
  const double aMax = std::max(theR, std::max(theG, theB));
  const double aMin = std::min(theR, std::min(theG, theB));
  const double aRange = aMax - aMin;
  theL = aMax;
  theS = aMax > 0.0 ? aRange / aMax : 0.0;
  if (!(aRange > 0.0))
  {
    theH = 0.0;
    return;
  }
  double aHue = 0.0;
  if (aMax == theR)
    aHue = (theG - theB) / aRange;
  else if (aMax == theG)
    aHue = 2.0 + (theB - theR) / aRange;
  else
    aHue = 4.0 + (theR - theG) / aRange;
  theH = normalizedHue(aHue * 60.0);
}

void Quantity_Color::HlsRgb(const Standard_Real theH, const Standard_Real theL, const Standard_Real theS,
                            Standard_Real& theR, Standard_Real& theG, Standard_Real& theB)
{
  const double aLight = clamp01(theL);
  const double aSat = clamp01(theS);
  const double aSector = normalizedHue(theH) / 60.0;
  const int anIndex = std::min(int(aSector), 5);
  const double aFrac = aSector - anIndex;
  const double aP = aLight * (1.0 - aSat);
  const double aQ = aLight * (1.0 - aSat * aFrac);
  const double aT = aLight * (1.0 - aSat * (1.0 - aFrac));
  switch (anIndex)
  {
    case 0: theR = aLight; theG = aT; theB = aP; break;
    case 1: theR = aQ; theG = aLight; theB = aP; break;
    case 2: theR = aP; theG = aLight; theB = aT; break;
    case 3: theR = aP; theG = aQ; theB = aLight; break;
    case 4: theR = aT; theG = aP; theB = aLight; break;
    default: theR = aLight; theG = aP; theB = aQ; break;
  }
}

NCollection_Vec3<float> Quantity_Color::Convert_sRGB_To_HLS(const NCollection_Vec3<float>& theRgb)
{
  double aH = 0.0, aL = 0.0, aS = 0.0;
  RgbHls(theRgb.r(), theRgb.g(), theRgb.b(), aH, aL, aS);
  return NCollection_Vec3<float>(float(aH), float(aL), float(aS));
}

NCollection_Vec3<float> Quantity_Color::Convert_HLS_To_sRGB(const NCollection_Vec3<float>& theHls)
{
  double aR = 0.0, aG = 0.0, aB = 0.0;
  HlsRgb(theHls[0], theHls[1], theHls[2], aR, aG, aB);
  return NCollection_Vec3<float>(float(aR), float(aG), float(aB));
}

NCollection_Vec3<float> Quantity_Color::Convert_LinearRGB_To_HLS(const NCollection_Vec3<float>& theRgb)
{
  return Convert_sRGB_To_HLS(Convert_LinearRGB_To_sRGB(theRgb));
}

NCollection_Vec3<float> Quantity_Color::Convert_HLS_To_LinearRGB(const NCollection_Vec3<float>& theHls)
{
  return Convert_sRGB_To_LinearRGB(Convert_HLS_To_sRGB(theHls));
}

NCollection_Vec3<float> Quantity_Color::Convert_LinearRGB_To_Lab(const NCollection_Vec3<float>& theRgb)
{
  const std::array<double, 3> aLab = rgbToLab(theRgb.r(), theRgb.g(), theRgb.b());
  return NCollection_Vec3<float>(float(aLab[0]), float(aLab[1]), float(aLab[2]));
}

NCollection_Vec3<float> Quantity_Color::Convert_Lab_To_LinearRGB(const NCollection_Vec3<float>& theLab)
{
  const std::array<double, 3> aRgb = labToRgb(theLab[0], theLab[1], theLab[2]);
  return NCollection_Vec3<float>(float(aRgb[0]), float(aRgb[1]), float(aRgb[2]));
}

NCollection_Vec3<float> Quantity_Color::Convert_Lab_To_Lch(const NCollection_Vec3<float>& theLab)
{
  const double aC = std::hypot(double(theLab[1]), double(theLab[2]));
  const double aH = aC > 0.0 ? normalizedHue(std::atan2(double(theLab[2]), double(theLab[1])) * THE_DEG_PER_RAD) : 0.0;
  return NCollection_Vec3<float>(theLab[0], float(aC), float(aH));
}

NCollection_Vec3<float> Quantity_Color::Convert_Lch_To_Lab(const NCollection_Vec3<float>& theLch)
{
  const double aH = double(theLch[2]) / THE_DEG_PER_RAD;
  return NCollection_Vec3<float>(theLch[0], float(theLch[1] * std::cos(aH)), float(theLch[1] * std::sin(aH)));
}

Standard_Integer HashCode(const Quantity_Color& theColor, const Standard_Integer theUpperBound)
{
  return Quantity_ColorHasher::HashCode(theColor, theUpperBound);
}
