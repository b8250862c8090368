// Element records of the transform and material attributes.
#include "JtAttribute_Base.h"

#include "JtData_Reader.h"
#include "JtData_Writer.h"

#include <gp_Trsf.hxx>

#include <cmath>

namespace
{
  constexpr double THE_TINY = 2.2250738585072014e-308;

  double identityValue(int theIndex)
  {
    return theIndex % 5 == 0 ? 1.0 : 0.0;
  }

  //! The short form of a colour: grey with full alpha.
  bool isGrey(const float* theColor)
  {
    return std::abs(theColor[0] - theColor[1]) <= THE_TINY && std::abs(theColor[0] - theColor[2]) <= THE_TINY
           && std::abs(theColor[3] - 1.0f) <= THE_TINY;
  }

  bool readColor(JtData_Reader& theReader, float* theColor, bool theIsShort)
  {
    if (!theIsShort)
      return theReader.ReadValue(theColor[0]) && theReader.ReadValue(theColor[1]) && theReader.ReadValue(theColor[2])
             && theReader.ReadValue(theColor[3]);
    if (!theReader.ReadValue(theColor[0]))
      return false;
    theColor[1] = theColor[2] = theColor[0];
    theColor[3] = 1.0f;
    return true;
  }

  bool writeColor(JtData_Writer& theWriter, const float* theColor, bool theIsShort)
  {
    if (theIsShort)
      return theWriter.WriteValue(theColor[0]);
    return theWriter.WriteValue(theColor[0]) && theWriter.WriteValue(theColor[1]) && theWriter.WriteValue(theColor[2])
           && theWriter.WriteValue(theColor[3]);
  }

  //! Data-flag bits of the short ambient, specular and emission colours.
  const unsigned short THE_SHORT_BITS[4] = {0x3, 0, 0x5, 0x9};
}

bool JtAttribute_Base::Read(JtData_Reader& theReader)
{
  const int aMajor = theReader.MajorVersion();
  return (aMajor < 9 || theReader.ReadFvdVersion(myVersion)) && theReader.ReadValue(myStateFlags)
         && theReader.ReadValue(myInhibitFlags) && (aMajor < 10 || theReader.ReadValue(myFinalFlags));
}

bool JtAttribute_Base::Write(JtData_Writer& theWriter, ObjectIds&, bool)
{
  const int aMajor = theWriter.MajorVersion();
  return (aMajor < 9 || theWriter.WriteFvdVersion(myVersion)) && theWriter.WriteValue(myStateFlags)
         && theWriter.WriteValue(myInhibitFlags) && (aMajor < 10 || theWriter.WriteValue(myFinalFlags));
}

JtAttribute_GeometricTransform::JtAttribute_GeometricTransform()
{
  for (int i = 0; i < 16; ++i)
    myMatrix[i] = identityValue(i);
}

bool JtAttribute_GeometricTransform::Read(JtData_Reader& theReader)
{
  short aVersion = 0;
  unsigned short aMask = 0;
  const bool isDouble = theReader.MajorVersion() >= 9;
  if (!JtAttribute_Base::Read(theReader) || (isDouble && !theReader.ReadFvdVersion(aVersion))
      || !theReader.ReadValue(aMask))
    return false;
  for (int i = 0; i < 16; ++i)
  {
    myMatrix[i] = identityValue(i);
    if ((aMask & (0x8000u >> i)) == 0)
      continue;
    float aFloat = 0.0f;
    if (isDouble ? !theReader.ReadValue(myMatrix[i]) : !theReader.ReadValue(aFloat))
      return false;
    if (!isDouble)
      myMatrix[i] = aFloat;
  }
  return true;
}

bool JtAttribute_GeometricTransform::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool)
{
  const bool isDouble = theWriter.MajorVersion() >= 9;
  if (!JtAttribute_Base::Write(theWriter, theIds, false) || (isDouble && !theWriter.WriteFvdVersion(1)))
    return false;
  unsigned short aMask = 0;
  for (int i = 0; i < 16; ++i)
    if (std::abs(myMatrix[i] - identityValue(i)) > THE_TINY)
      aMask |= static_cast<unsigned short>(0x8000u >> i);
  if (!theWriter.WriteValue(aMask))
    return false;
  for (int i = 0; i < 16; ++i)
  {
    if ((aMask & (0x8000u >> i)) == 0)
      continue;
    if (isDouble ? !theWriter.WriteValue(myMatrix[i]) : !theWriter.WriteValue(static_cast<float>(myMatrix[i])))
      return false;
  }
  return true;
}

void JtAttribute_GeometricTransform::TransformLengthUnits(const JtData_Reader& theReader)
{
  if (theReader.Model().IsNull())
    return;
  for (int i = 12; i < 15; ++i)
    myMatrix[i] *= theReader.Model()->LengthScale();
}

bool JtAttribute_GeometricTransform::GetTrsf(gp_Trsf& theTrsf) const
{
  theTrsf = gp_Trsf();
  for (int i = 0; i < 16; ++i)
    if (!std::isfinite(myMatrix[i]))
      return false;
  const double* m = myMatrix;
  const double aDet = m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2])
                      + m[8] * (m[1] * m[6] - m[5] * m[2]);
  if (!std::isfinite(aDet) || std::abs(aDet) < 1e-300)
    return false;
  try
  {
    gp_Trsf aTrsf;
    aTrsf.SetValues(m[0], m[4], m[8], m[12], m[1], m[5], m[9], m[13], m[2], m[6], m[10], m[14]);
    theTrsf = aTrsf;
    return true;
  }
  catch (const Standard_Failure&)
  {
    return false;
  }
}

void JtAttribute_GeometricTransform::SetTrsf(const gp_Trsf& theTrsf)
{
  const double aScale = theTrsf.ScaleFactor();
  const gp_Mat aMatrix = theTrsf.HVectorialPart();
  const gp_XYZ& aMove = theTrsf.TranslationPart();
  for (int r = 1; r <= 3; ++r)
  {
    myMatrix[r - 1] = aScale * aMatrix(r, 1);
    myMatrix[r + 3] = aScale * aMatrix(r, 2);
    myMatrix[r + 7] = aScale * aMatrix(r, 3);
    myMatrix[r + 11] = aMove.Coord(r);
  }
}

bool JtAttribute_Material::Read(JtData_Reader& theReader)
{
  const int aMajor = theReader.MajorVersion();
  short aVersion = 0;
  unsigned short aFlags = 0;
  if (!JtAttribute_Base::Read(theReader) || (aMajor >= 9 && !theReader.ReadFvdVersion(aVersion))
      || !theReader.ReadValue(aFlags))
    return false;
  // Each short form is its own group of bits: all of 0x3, 0x5 or 0x9 set.
  for (int c = 0; c < 4; ++c)
  {
    const bool isShort = THE_SHORT_BITS[c] != 0 && (aFlags & THE_SHORT_BITS[c]) == THE_SHORT_BITS[c];
    if (!readColor(theReader, Colors[c], isShort))
      return false;
  }
  if (!theReader.ReadValue(Shininess))
    return false;
  if (aMajor >= 10)
    return theReader.ReadValue(Reflectivity) && theReader.ReadValue(Bumpiness);
  return aMajor != 9 || aVersion != 2 || theReader.ReadValue(Reflectivity);
}

bool JtAttribute_Material::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool)
{
  const int aMajor = theWriter.MajorVersion();
  const short aVersion = aMajor >= 10 ? 1 : (Reflectivity > THE_TINY ? 2 : 1);
  if (!JtAttribute_Base::Write(theWriter, theIds, false) || (aMajor >= 9 && !theWriter.WriteFvdVersion(aVersion)))
    return false;
  // The groups overlap in bit 0: they are combined with OR, never added.
  unsigned short aFlags = 0;
  for (int c = 0; c < 4; ++c)
    if (THE_SHORT_BITS[c] != 0 && isGrey(Colors[c]))
      aFlags |= THE_SHORT_BITS[c];
  if (!theWriter.WriteValue(aFlags))
    return false;
  for (int c = 0; c < 4; ++c)
    if (!writeColor(theWriter, Colors[c], THE_SHORT_BITS[c] != 0 && isGrey(Colors[c])))
      return false;
  if (!theWriter.WriteValue(Shininess))
    return false;
  if (aMajor >= 10)
    return theWriter.WriteValue(Reflectivity) && theWriter.WriteValue(Bumpiness);
  return aVersion != 2 || theWriter.WriteValue(Reflectivity);
}

bool JtAttribute_Material::IsEqual(const JtAttribute_Material& theOther) const
{
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 4; ++k)
      if (Colors[c][k] != theOther.Colors[c][k])
        return false;
  return Shininess == theOther.Shininess && Reflectivity == theOther.Reflectivity
         && Bumpiness == theOther.Bumpiness;
}
