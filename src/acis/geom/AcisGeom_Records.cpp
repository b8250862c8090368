#include "AcisGeom_Records.h"

#include "AcisGeom_TextFields.h"

#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <string>

namespace
{
  bool hasRange(const int theVersion) { return theVersion >= 106; }

  //! A range end as kept: unbounded ends at 2e100, with the sign of theSide.
  double keptEnd(const double theValue, const double theSide)
  {
    return std::abs(theValue) >= 1e100 ? theSide * 2e100 : theValue;
  }

  bool wordFlag(const std::string& theWord, const char* theTrueWord, bool& theValue)
  {
    if (theWord == theTrueWord)
      theValue = true;
    else if (theWord == std::string("no_") + theTrueWord)
      theValue = false;
    else
      return false;
    return true;
  }

  const char* const THE_FLAG_WORDS[3] = { "rotate", "reflect", "shear" };

  //! A transform flag: its word or "no_" and its word, a logical, or (in
  //! binary) an identifier or enumeration.
  bool readFlag(AcisEnt_Reader& theReader, const char* theWord, bool& theValue)
  {
    const std::string aNo = std::string("no_") + theWord;
    const AcisEnt_Reader::Mark aMark = theReader.Position();
    if (theReader.ToBoolean(theValue, theWord, aNo.c_str()))
      return true;
    theReader.Rewind(aMark);
    int aValue = 0;
    const char* aText = nullptr;
    if (theReader.IsSat() || !theReader.ToEnumeration(aValue, aText))
      return false;
    if (aText == nullptr)
    {
      theValue = aValue != 0;
      return true;
    }
    return wordFlag(std::string(aText, static_cast<size_t>(aValue)), theWord, theValue);
  }
}

bool AcisGeom_Curve::readRange(AcisEnt_Reader& theReader)
{
  if (!hasRange(theReader.Version()))
    return true;
  double aStart = 0.0, anEnd = 0.0;
  if (!theReader.ToRangeOfCurve(aStart, anEnd))
    return false;
  SetRange(keptEnd(aStart, -1.0), keptEnd(anEnd, 1.0));
  return true;
}

void AcisGeom_Curve::writeRange(AcisEnt_Writer& theWriter) const
{
  if (hasRange(theWriter.Version()))
    theWriter.AddRangeOfCurve(myStart, myEnd);
}

bool AcisGeom_Surface::readRange(AcisEnt_Reader& theReader)
{
  if (!hasRange(theReader.Version()))
    return true;
  double aRange[4];
  if (!theReader.ToRangeOfSurface(aRange[0], aRange[1], aRange[2], aRange[3]))
    return false;
  for (int anIndex = 0; anIndex < 4; ++anIndex)
    myRange[anIndex] = keptEnd(aRange[anIndex], 1.0);
  return true;
}

void AcisGeom_Surface::writeRange(AcisEnt_Writer& theWriter) const
{
  if (!hasRange(theWriter.Version()))
    return;
  theWriter.AddRangeOfCurve(myRange[0], myRange[1]);
  theWriter.AddRangeOfCurve(myRange[2], myRange[3]);
}

AcisGeom_APoint::AcisGeom_APoint()
{
  setTyped(AcisAbs_APoint, SatId());
}

bool AcisGeom_APoint::readOwn(AcisEnt_Reader& theReader)
{
  return theReader.ToXYZ(myPosition);
}

void AcisGeom_APoint::writeOwn(AcisEnt_Writer& theWriter) const
{
  theWriter.AddXYZ(myPosition, true);
}

AcisGeom_Transform::AcisGeom_Transform()
{
  setTyped(AcisAbs_Transform, SatId());
}

bool AcisGeom_Transform::readOwn(AcisEnt_Reader& theReader)
{
  const AcisEnt_Reader::Mark aMark = theReader.Position();
  double aFirst = 0.0;
  if (!theReader.IsSat() && !theReader.ToReal(aFirst))
  {
    // Later binary files hold the fields as one string of their text.
    theReader.Rewind(aMark);
    TCollection_AsciiString aText;
    return theReader.ToString(aText) && readText(aText);
  }
  theReader.Rewind(aMark);
  for (double& aValue : myMatrix)
    if (!theReader.ToReal(aValue))
      return false;
  // A position, or three reals.
  const AcisEnt_Reader::Mark aTranslation = theReader.Position();
  if (!theReader.ToXYZ(myTranslation))
  {
    theReader.Rewind(aTranslation);
    double aCoords[3];
    for (double& aCoord : aCoords)
      if (!theReader.ToReal(aCoord))
        return false;
    myTranslation.SetCoord(aCoords[0], aCoords[1], aCoords[2]);
  }
  if (!theReader.ToReal(myScale))
    return false;
  bool* const aFlags[3] = { &myRotate, &myReflect, &myShear };
  for (int anIndex = 0; anIndex < 3; ++anIndex)
    if (!readFlag(theReader, THE_FLAG_WORDS[anIndex], *aFlags[anIndex]))
      return false;
  return true;
}

bool AcisGeom_Transform::readText(const TCollection_AsciiString& theText)
{
  AcisGeom_TextFields aFields(theText);
  if (aFields.Remaining() != 16)
    return false;
  for (double& aValue : myMatrix)
    if (!aFields.Real(aValue))
      return false;
  std::string aWords[3];
  if (!aFields.Xyz(myTranslation) || !aFields.Real(myScale) || !aFields.Word(aWords[0]) || !aFields.Word(aWords[1])
      || !aFields.Word(aWords[2]))
    return false;
  return wordFlag(aWords[0], THE_FLAG_WORDS[0], myRotate) && wordFlag(aWords[1], THE_FLAG_WORDS[1], myReflect)
         && wordFlag(aWords[2], THE_FLAG_WORDS[2], myShear);
}

void AcisGeom_Transform::writeOwn(AcisEnt_Writer& theWriter) const
{
  const bool aFlags[3] = { myRotate, myReflect, myShear };
  if (!theWriter.IsSat())
  {
    // As binary writers of the later versions do: one string of the text,
    // ending with a blank.
    std::string aText;
    for (const double aValue : myMatrix)
      aText += AcisEnt_Writer::RealText(aValue) + " ";
    for (int anIndex = 1; anIndex <= 3; ++anIndex)
      aText += AcisEnt_Writer::RealText(myTranslation.Coord(anIndex)) + " ";
    aText += AcisEnt_Writer::RealText(myScale) + " ";
    for (int anIndex = 0; anIndex < 3; ++anIndex)
      aText += std::string(aFlags[anIndex] ? "" : "no_") + THE_FLAG_WORDS[anIndex] + " ";
    theWriter.AddString(aText.c_str());
    return;
  }
  for (const double aValue : myMatrix)
    theWriter.AddReal(aValue);
  theWriter.AddXYZ(myTranslation, true);
  theWriter.AddReal(myScale);
  for (int anIndex = 0; anIndex < 3; ++anIndex)
  {
    const std::string aNo = std::string("no_") + THE_FLAG_WORDS[anIndex];
    theWriter.AddBoolean(aFlags[anIndex], THE_FLAG_WORDS[anIndex], aNo.c_str());
  }
}

AcisGeom_APattern::AcisGeom_APattern()
{
  setTyped(AcisAbs_APattern, SatId());
}

bool AcisGeom_APattern::readOwn(AcisEnt_Reader& theReader)
{
  for (quorvane::handle<AcisLaw_LawEnt>& aLaw : myLaws)
  {
    const quorvane::handle<AcisLaw_LawEnt> aRead = new AcisLaw_LawEnt();
    if (!aRead->SetData(theReader))
      return false;
    aLaw = aRead->Text() == "null_law" ? nullptr : aRead;
  }
  myCorrection = gp_Trsf();
  return true;
}

void AcisGeom_APattern::writeOwn(AcisEnt_Writer& theWriter) const
{
  for (const quorvane::handle<AcisLaw_LawEnt>& aLaw : myLaws)
  {
    if (aLaw.IsNull())
      theWriter.AddString("null_law");
    else
      aLaw->GetData(theWriter);
  }
}

int AcisGeom_APattern::GetNbParams() const
{
  int aCount = 0;
  for (const quorvane::handle<AcisLaw_LawEnt>& aLaw : myLaws)
    if (!aLaw.IsNull())
      aCount = std::max(aCount, aLaw->NbParams());
  return aCount;
}

bool AcisGeom_APattern::GetLimits(quorvane::handle<TColStd_HArray2OfInteger>& theLimits) const
{
  const int aCount = GetNbParams();
  if (aCount < 1)
    return false;
  theLimits = new TColStd_HArray2OfInteger(1, aCount, 1, 2);
  for (int aParam = 1; aParam <= aCount; ++aParam)
  {
    bool isFound = false;
    for (const quorvane::handle<AcisLaw_LawEnt>& aLaw : myLaws)
    {
      double aLow = 0.0, aHigh = 0.0;
      if (aLaw.IsNull() || !aLaw->Domain(aParam, aLow, aHigh))
        continue;
      if (std::abs(aLow) >= 1e100 || std::abs(aHigh) >= 1e100)
        return false;
      // Whole numbers within rounding of the bounds count.
      theLimits->SetValue(aParam, 1, static_cast<int>(std::ceil(aLow - 1e-9)));
      theLimits->SetValue(aParam, 2, static_cast<int>(std::floor(aHigh + 1e-9)));
      isFound = true;
      break;
    }
    if (!isFound)
      return false;
  }
  return true;
}

void AcisGeom_APattern::setParameters(const NCollection_Sequence<double>& theParameters) const
{
  for (const quorvane::handle<AcisLaw_LawEnt>& aLaw : myLaws)
    if (!aLaw.IsNull())
      for (int anIndex = 1; anIndex <= aLaw->NbParams() && anIndex <= theParameters.Length(); ++anIndex)
        aLaw->GetParam(anIndex)->SetValue(theParameters.Value(anIndex));
}

bool AcisGeom_APattern::GetKeepFlag(const NCollection_Sequence<double>& theParameters) const
{
  const quorvane::handle<AcisLaw_LawEnt>& aKeep = myLaws[KeepFlag];
  if (aKeep.IsNull())
    return true;
  setParameters(theParameters);
  double aValue = 0.0;
  return aKeep->Evaluate(aValue) && aValue != 0.0;
}

gp_Trsf AcisGeom_APattern::GetTrsf(const NCollection_Sequence<double>& theParameters) const
{
  setParameters(theParameters);
  const auto aVector = [this](const LawIndex theIndex, gp_XYZ& theValue) {
    return !myLaws[theIndex].IsNull() && myLaws[theIndex]->Evaluate(theValue) && theValue.Modulus() > 1e-12;
  };
  gp_Trsf aResult;
  gp_XYZ anX, aY, aZ;
  const bool hasX = aVector(XVector, anX);
  // The axes: X and Y, or X and Z; without them no rotation.
  if (hasX && aVector(YVector, aY) && anX.Crossed(aY).Modulus() > 1e-12)
    aResult.SetTransformation(gp_Ax3(gp::Origin(), gp_Dir(anX.Crossed(aY)), gp_Dir(anX)), gp::XOY());
  else if (hasX && aVector(ZVector, aZ) && anX.Crossed(aZ).Modulus() > 1e-12)
    aResult.SetTransformation(gp_Ax3(gp::Origin(), gp_Dir(aZ), gp_Dir(anX)), gp::XOY());
  double aScale = 1.0;
  if (!myLaws[Scale].IsNull() && myLaws[Scale]->Evaluate(aScale) && std::abs(aScale) > 1e-12)
    aResult.SetScaleFactor(aScale);
  gp_XYZ aShift;
  if (!myLaws[TransformVec].IsNull() && myLaws[TransformVec]->Evaluate(aShift))
    aResult.SetTranslationPart(gp_Vec(aShift));
  return aResult.Multiplied(myCorrection);
}
