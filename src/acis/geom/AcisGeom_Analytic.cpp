#include "AcisGeom_Analytic.h"

#include <gp_Ax2.hxx>

namespace
{
  bool hasDirections(const int theVersion) { return theVersion >= 103; }
  bool hasUScale(const int theVersion) { return theVersion >= 400; }

  bool readVSense(AcisEnt_Reader& theReader, AcisGeom_VSense& theSense)
  {
    bool isReversed = false;
    if (!theReader.ToBoolean(isReversed, "reverse_v", "forward_v"))
      return false;
    theSense = isReversed ? AcisGeom_ReverseV : AcisGeom_ForwardV;
    return true;
  }

  void writeVSense(AcisEnt_Writer& theWriter, const AcisGeom_VSense theSense)
  {
    theWriter.AddBoolean(theSense == AcisGeom_ReverseV, "reverse_v", "forward_v");
  }

  bool isZero(const gp_XYZ& theVector) { return theVector.Modulus() < 1e-12; }

  //! The X direction of the placement a normal alone gives; (1, 0, 0) for a zero normal.
  gp_XYZ defaultXDirection(const gp_XYZ& theNormal)
  {
    if (isZero(theNormal))
      return gp_XYZ(1.0, 0.0, 0.0);
    return gp_Ax2(gp_Pnt(), gp_Dir(theNormal)).XDirection().XYZ();
  }
}

AcisGeom_Straight::AcisGeom_Straight()
: Direction(1.0, 0.0, 0.0)
{
  setTyped(AcisAbs_Straight, SatId(true));
}

bool AcisGeom_Straight::readOwn(AcisEnt_Reader& theReader)
{
  return theReader.ToXYZ(Root) && theReader.ToXYZ(Direction) && readRange(theReader);
}

void AcisGeom_Straight::writeOwn(AcisEnt_Writer& theWriter) const
{
  theWriter.AddXYZ(Root, true);
  theWriter.AddXYZ(Direction, false);
  writeRange(theWriter);
}

AcisGeom_Ellipse::AcisGeom_Ellipse()
: Normal(1.0, 0.0, 0.0)
{
  setTyped(AcisAbs_Ellipse, SatId(true));
}

bool AcisGeom_Ellipse::readOwn(AcisEnt_Reader& theReader)
{
  return theReader.ToXYZ(Centre) && theReader.ToXYZ(Normal) && theReader.ToXYZ(MajorAxis) && theReader.ToReal(Ratio)
         && readRange(theReader);
}

void AcisGeom_Ellipse::writeOwn(AcisEnt_Writer& theWriter) const
{
  theWriter.AddXYZ(Centre, true);
  theWriter.AddXYZ(Normal, false);
  theWriter.AddXYZ(MajorAxis, false);
  theWriter.AddReal(Ratio);
  writeRange(theWriter);
}

AcisGeom_Plane::AcisGeom_Plane()
: Normal(1.0, 0.0, 0.0),
  UDerivative(1.0, 0.0, 0.0)
{
  setTyped(AcisAbs_Plane, SatId(true));
}

bool AcisGeom_Plane::readOwn(AcisEnt_Reader& theReader)
{
  if (!theReader.ToXYZ(Root) || !theReader.ToXYZ(Normal))
    return false;
  if (hasDirections(theReader.Version()))
  {
    if (!theReader.ToXYZ(UDerivative) || !readVSense(theReader, VSense))
      return false;
    if (isZero(UDerivative))
    {
      warnWith(theReader, "U derivative is null");
      UDerivative = defaultXDirection(Normal);
    }
  }
  else
    UDerivative = defaultXDirection(Normal);
  return readRange(theReader);
}

void AcisGeom_Plane::writeOwn(AcisEnt_Writer& theWriter) const
{
  theWriter.AddXYZ(Root, true);
  theWriter.AddXYZ(Normal, false);
  if (hasDirections(theWriter.Version()))
  {
    theWriter.AddXYZ(UDerivative, false);
    writeVSense(theWriter, VSense);
  }
  writeRange(theWriter);
}

AcisGeom_Cone::AcisGeom_Cone()
{
  setTyped(AcisAbs_Cone, SatId(true));
}

bool AcisGeom_Cone::readOwn(AcisEnt_Reader& theReader)
{
  Base = new AcisGeom_Ellipse();
  Base->SetRecord(false);
  if (!Base->ReadOwn(theReader) || !theReader.ToReal(Sine) || !theReader.ToReal(Cosine))
    return false;
  UScale = 1.0;
  if (hasUScale(theReader.Version()) && !theReader.ToReal(UScale))
    return false;
  if (hasDirections(theReader.Version()) && !theReader.ToBoolean(IsUReversed, "reversed", "forward"))
    return false;
  return readRange(theReader);
}

void AcisGeom_Cone::writeOwn(AcisEnt_Writer& theWriter) const
{
  const quorvane::handle<AcisGeom_Ellipse> anEllipse = Base.IsNull() ? new AcisGeom_Ellipse() : Base;
  anEllipse->WriteFields(theWriter);
  theWriter.AddReal(Sine);
  theWriter.AddReal(Cosine);
  if (hasUScale(theWriter.Version()))
    theWriter.AddReal(UScale);
  if (hasDirections(theWriter.Version()))
    theWriter.AddBoolean(IsUReversed, "reversed", "forward");
  writeRange(theWriter);
}

AcisGeom_Sphere::AcisGeom_Sphere()
: UVOrigin(1.0, 0.0, 0.0),
  Pole(0.0, 0.0, 1.0)
{
  setTyped(AcisAbs_Sphere, SatId(true));
}

bool AcisGeom_Sphere::readOwn(AcisEnt_Reader& theReader)
{
  if (!theReader.ToXYZ(Centre) || !theReader.ToReal(Radius))
    return false;
  if (hasDirections(theReader.Version())
      && !(theReader.ToXYZ(UVOrigin) && theReader.ToXYZ(Pole) && readVSense(theReader, VSense)))
    return false;
  return readRange(theReader);
}

void AcisGeom_Sphere::writeOwn(AcisEnt_Writer& theWriter) const
{
  theWriter.AddXYZ(Centre, true);
  theWriter.AddReal(Radius);
  if (hasDirections(theWriter.Version()))
  {
    theWriter.AddXYZ(UVOrigin, false);
    theWriter.AddXYZ(Pole, false);
    writeVSense(theWriter, VSense);
  }
  writeRange(theWriter);
}

AcisGeom_Torus::AcisGeom_Torus()
: Normal(0.0, 0.0, 1.0),
  UVOrigin(1.0, 0.0, 0.0)
{
  setTyped(AcisAbs_Torus, SatId(true));
}

bool AcisGeom_Torus::readOwn(AcisEnt_Reader& theReader)
{
  if (!theReader.ToXYZ(Centre) || !theReader.ToXYZ(Normal) || !theReader.ToReal(MajorRadius)
      || !theReader.ToReal(MinorRadius))
    return false;
  if (hasDirections(theReader.Version()))
  {
    if (!theReader.ToXYZ(UVOrigin) || !readVSense(theReader, VSense))
      return false;
    if (isZero(UVOrigin))
      warnWith(theReader, "UV original direction is null");
  }
  return readRange(theReader);
}

void AcisGeom_Torus::writeOwn(AcisEnt_Writer& theWriter) const
{
  theWriter.AddXYZ(Centre, true);
  theWriter.AddXYZ(Normal, false);
  theWriter.AddReal(MajorRadius);
  theWriter.AddReal(MinorRadius);
  if (hasDirections(theWriter.Version()))
  {
    theWriter.AddXYZ(UVOrigin, false);
    writeVSense(theWriter, VSense);
  }
  writeRange(theWriter);
}

namespace
{
  template <class Record>
  quorvane::handle<AcisEnt_AcisObject> readInline(AcisEnt_Reader& theReader)
  {
    const quorvane::handle<Record> aRecord = new Record();
    aRecord->SetRecord(false);
    if (!aRecord->ReadOwnFields(theReader))
      return nullptr;
    aRecord->SetValid(true);
    return aRecord;
  }
}

quorvane::handle<AcisEnt_AcisObject> AcisGeom_ReadInline(const std::string& theKeyword, AcisEnt_Reader& theReader)
{
  const std::string aKind = theKeyword.substr(0, theKeyword.find('-'));
  if (aKind == "straight")
    return readInline<AcisGeom_Straight>(theReader);
  if (aKind == "ellipse")
    return readInline<AcisGeom_Ellipse>(theReader);
  if (aKind == "plane")
    return readInline<AcisGeom_Plane>(theReader);
  if (aKind == "cone")
    return readInline<AcisGeom_Cone>(theReader);
  if (aKind == "sphere")
    return readInline<AcisGeom_Sphere>(theReader);
  if (aKind == "torus")
    return readInline<AcisGeom_Torus>(theReader);
  if (aKind == "transform")
    return readInline<AcisGeom_Transform>(theReader);
  return nullptr;
}
