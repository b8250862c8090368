#ifndef AcisGeom_Records_HeaderFile
#define AcisGeom_Records_HeaderFile

#include "AcisGeom_GeomObject.h"
#include "AcisGeom_KeptRecord.h"

#include <AcisLaw_LawEnt.h>

#include <NCollection_Sequence.hxx>
#include <TColStd_HArray2OfInteger.hxx>
#include <gp_Trsf.hxx>
#include <gp_XYZ.hxx>

//! Curves: the base of the curve kinds, and the record of a kind read as
//! it stands ("intcurve-curve", "helix-curve", ...). A typed curve ends
//! with its parameter range (from version 106).
class AcisGeom_Curve : public AcisGeom_KeptRecord<AcisGeom_GeomObject>
{
  QRV_DEFINE_RTTI(AcisGeom_Curve, AcisGeom_GeomObject)
public:
  //! Start and end of the range; a magnitude of 1e100 or more is unbounded.
  double RangeStart() const { return myStart; }
  double RangeEnd() const { return myEnd; }
  void SetRange(double theStart, double theEnd)
  {
    myStart = theStart;
    myEnd = theEnd;
  }

protected:
  bool readRange(AcisEnt_Reader& theReader);
  void writeRange(AcisEnt_Writer& theWriter) const;

private:
  double myStart = -2e100;
  double myEnd = 2e100;
};

//! Surfaces: the base of the surface kinds, and the record of a kind read
//! as it stands ("spline-surface", ...). A typed surface ends with its
//! u and v range (from version 106).
class AcisGeom_Surface : public AcisGeom_KeptRecord<AcisGeom_GeomObject>
{
  QRV_DEFINE_RTTI(AcisGeom_Surface, AcisGeom_GeomObject)
public:
  //! U low, u high, v low, v high; a magnitude of 1e100 or more is unbounded.
  double Range(int theIndex) const { return myRange[theIndex]; }
  void SetRange(double theULow, double theUHigh, double theVLow, double theVHigh)
  {
    myRange[0] = theULow;
    myRange[1] = theUHigh;
    myRange[2] = theVLow;
    myRange[3] = theVHigh;
  }

protected:
  bool readRange(AcisEnt_Reader& theReader);
  void writeRange(AcisEnt_Writer& theWriter) const;

private:
  double myRange[4] = { 2e100, 2e100, 2e100, 2e100 };
};

//! Curves in a surface's parameter space ("pcurve").
class AcisGeom_Pcurve : public AcisGeom_KeptRecord<AcisGeom_GeomObject>
{
  QRV_DEFINE_RTTI(AcisGeom_Pcurve, AcisGeom_GeomObject)
};

//! Points ("point"): a position.
class AcisGeom_APoint : public AcisGeom_KeptRecord<AcisGeom_GeomObject>
{
  QRV_DEFINE_RTTI(AcisGeom_APoint, AcisGeom_GeomObject)
public:
  AcisGeom_APoint();
  static const char* SatId() { return "point"; }
  const gp_XYZ& Position() const { return myPosition; }
  void SetPosition(const gp_XYZ& thePosition) { myPosition = thePosition; }

protected:
  bool readOwn(AcisEnt_Reader& theReader) override;
  void writeOwn(AcisEnt_Writer& theWriter) const override;

private:
  gp_XYZ myPosition;
};

//! Body transforms ("transform"): a 3x3 matrix whose rows are the images
//! of the axes, a translation, a scaling factor and three flags that say
//! whether the matrix rotates, reflects or shears.
class AcisGeom_Transform : public AcisGeom_KeptRecord<AcisEnt_Entity>
{
  QRV_DEFINE_RTTI(AcisGeom_Transform, AcisEnt_Entity)
public:
  AcisGeom_Transform();
  static const char* SatId() { return "transform"; }
  //! Element (theRow, theColumn), both from 1, of the matrix as written.
  double Matrix(int theRow, int theColumn) const { return myMatrix[(theRow - 1) * 3 + theColumn - 1]; }
  void SetMatrix(int theRow, int theColumn, double theValue) { myMatrix[(theRow - 1) * 3 + theColumn - 1] = theValue; }
  const gp_XYZ& Translation() const { return myTranslation; }
  void SetTranslation(const gp_XYZ& theTranslation) { myTranslation = theTranslation; }
  double Scale() const { return myScale; }
  void SetScale(double theScale) { myScale = theScale; }
  bool IsRotation() const { return myRotate; }
  bool IsReflection() const { return myReflect; }
  bool IsShear() const { return myShear; }
  void SetFlags(bool theRotate, bool theReflect, bool theShear)
  {
    myRotate = theRotate;
    myReflect = theReflect;
    myShear = theShear;
  }

protected:
  bool readOwn(AcisEnt_Reader& theReader) override;
  void writeOwn(AcisEnt_Writer& theWriter) const override;

private:
  //! The fields from the text SAB files of later versions hold them in.
  bool readText(const TCollection_AsciiString& theText);

  double myMatrix[9] = { 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0 };
  gp_XYZ myTranslation;
  double myScale = 1.0;
  bool myRotate = false;
  bool myReflect = false;
  bool myShear = false;
};

//! Patterns ("APATTERN"): six laws over integer parameters, in record
//! order TransformVec, XVector, YVector, Scale, ZVector, KeepFlag (any may
//! be absent, "null_law"), that place the copies of the entities carrying
//! the pattern; what follows them (the list of extra transforms per
//! element) is kept as read.
class AcisGeom_APattern : public AcisGeom_KeptRecord<AcisEnt_Entity>
{
  QRV_DEFINE_RTTI(AcisGeom_APattern, AcisEnt_Entity)
public:
  enum LawIndex { TransformVec, XVector, YVector, Scale, ZVector, KeepFlag, NbLaws };

  AcisGeom_APattern();
  static const char* SatId() { return "APATTERN"; }

  const quorvane::handle<AcisLaw_LawEnt>& Law(LawIndex theIndex) const { return myLaws[theIndex]; }
  void SetLaw(LawIndex theIndex, const quorvane::handle<AcisLaw_LawEnt>& theLaw) { myLaws[theIndex] = theLaw; }

  //! The most parameters any present law has.
  int GetNbParams() const;
  //! One row per parameter: its lower and upper integer limit, from the
  //! first law that declares a domain for it; false when there is no
  //! parameter, one has no domain, or a bound is unbounded (1e100 or more).
  bool GetLimits(quorvane::handle<TColStd_HArray2OfInteger>& theLimits) const;
  //! Whether the element at theParameters belongs to the pattern: true
  //! without a keep law, false where it does not evaluate or gives 0.
  bool GetKeepFlag(const NCollection_Sequence<double>& theParameters) const;
  //! The placement of the element at theParameters, in model units:
  //! TransformVec's translation after the rotation whose axes XVector and
  //! YVector (or ZVector) give and Scale's factor, then the correction.
  gp_Trsf GetTrsf(const NCollection_Sequence<double>& theParameters) const;
  const gp_Trsf& Correction() const { return myCorrection; }
  void SetCorrection(const gp_Trsf& theCorrection) { myCorrection = theCorrection; }

protected:
  bool readOwn(AcisEnt_Reader& theReader) override;
  void writeOwn(AcisEnt_Writer& theWriter) const override;

private:
  //! Sets the parameters of every present law to theParameters.
  void setParameters(const NCollection_Sequence<double>& theParameters) const;

  quorvane::handle<AcisLaw_LawEnt> myLaws[NbLaws];
  gp_Trsf myCorrection;
};

#endif
