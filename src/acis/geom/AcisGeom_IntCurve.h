#ifndef AcisGeom_IntCurve_HeaderFile
#define AcisGeom_IntCurve_HeaderFile

#include "AcisGeom_Records.h"
#include "AcisOther_BsData.h"

#include <AcisEnt_SubTransObject.h>

//! The subtype of an intersection curve as the kernel-to-ACIS translation
//! makes it: an exact B-spline ("exactcur") or the same curve between two
//! face surfaces ("surfintcur"), with its stored 3-D B-spline, fit
//! tolerance, the two surfaces (written inside the record) and the two
//! parameter curves on them.
class AcisGeom_IntCur : public AcisEnt_SubTransObject
{
  QRV_DEFINE_RTTI(AcisGeom_IntCur, AcisEnt_SubTransObject)
public:
  //! An "exactcur" subtype; SetSurfaceIntersection makes it a "surfintcur".
  AcisGeom_IntCur();

  void GetData(AcisEnt_Writer& theWriter) const override;
  void NullifyPointers() override;
  TCollection_AsciiString KeyWord() const override { return myIsExact ? "exactcur" : "surfintcur"; }

  bool IsExact() const { return myIsExact; }
  //! Turns the subtype into the intersection of two face surfaces.
  void SetSurfaceIntersection() { myIsExact = false; }

  quorvane::handle<AcisOther_Bs3CurveDef> Approximation;
  double FitTolerance = 0.01;
  quorvane::handle<AcisGeom_Surface> Surfaces[2];
  quorvane::handle<AcisOther_Bs2CurveDef> PCurves[2];
  double SafeRange[2] = { 2e100, 2e100 };
  //! The exact curve's own range.
  double CurveRange[2] = { -2e100, 2e100 };

private:
  bool myIsExact = true;
};

//! An intersection curve ("intcurve-curve") made from a kernel curve: its
//! sense and subtype, then the range of a curve.
class AcisGeom_IntCurve : public AcisGeom_Curve
{
  QRV_DEFINE_RTTI(AcisGeom_IntCurve, AcisGeom_Curve)
public:
  AcisGeom_IntCurve();

  void NullifyPointers() override;
  const quorvane::handle<AcisEnt_SubTransObject>& GetSubtype() const override { return mySubtype; }
  //! Keeps only an intersection-curve subtype; anything else stores none.
  void SetSubtype(const quorvane::handle<AcisEnt_SubTransObject>& theSubtype) override;
  quorvane::handle<AcisGeom_IntCur> IntCur() const { return quorvane::handle<AcisGeom_IntCur>::DownCast(mySubtype); }

  bool IsReversed = false;

protected:
  void writeOwn(AcisEnt_Writer& theWriter) const override;

private:
  quorvane::handle<AcisEnt_SubTransObject> mySubtype;
};

//! Writes a surface inside another record: its short keyword and fields,
//! or "null_surface" for none.
void AcisGeom_WriteInlineSurface(AcisEnt_Writer& theWriter, const quorvane::handle<AcisGeom_Surface>& theSurface);

//! Writes one word: text in SAT, an identifier in SAB.
void AcisGeom_WriteWord(AcisEnt_Writer& theWriter, const char* theWord);

#endif
