#ifndef AcisGeom_Spline_HeaderFile
#define AcisGeom_Spline_HeaderFile

#include "AcisGeom_Records.h"
#include "AcisOther_BsData.h"

#include <AcisEnt_SubTransObject.h>

//! The subtype of a spline surface as the kernel-to-ACIS translation makes
//! it: an exact B-spline surface ("exactsur") with its stored data and fit
//! tolerance.
class AcisGeom_SplSur : public AcisEnt_SubTransObject
{
  QRV_DEFINE_RTTI(AcisGeom_SplSur, AcisEnt_SubTransObject)
public:
  AcisGeom_SplSur() = default;

  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return "exactsur"; }

  quorvane::handle<AcisOther_Bs3SurfDef> Approximation;
  double FitTolerance = 0.01;
};

//! A spline surface ("spline-surface") made from a kernel surface: its
//! sense and subtype, then the range of a surface.
class AcisGeom_Spline : public AcisGeom_Surface
{
  QRV_DEFINE_RTTI(AcisGeom_Spline, AcisGeom_Surface)
public:
  AcisGeom_Spline();

  const quorvane::handle<AcisEnt_SubTransObject>& GetSubtype() const override { return mySubtype; }
  //! Keeps only a spline-surface subtype; anything else stores none.
  void SetSubtype(const quorvane::handle<AcisEnt_SubTransObject>& theSubtype) override;
  quorvane::handle<AcisGeom_SplSur> SplSur() const { return quorvane::handle<AcisGeom_SplSur>::DownCast(mySubtype); }

  bool IsReversed = false;
  //! Whether its parameters are those of the kernel surface it was made
  //! from, so that the faces' parameter curves apply to it.
  bool HasKernelParameters = true;

protected:
  void writeOwn(AcisEnt_Writer& theWriter) const override;

private:
  quorvane::handle<AcisEnt_SubTransObject> mySubtype;
};

//! A parameter-space curve ("pcurve") made from a kernel 2-D curve: either
//! its own 2-D B-spline on a surface ("exppc", definition type 0) or the
//! first or second parameter curve of an intersection curve (type 1 or 2).
class AcisGeom_ExpPcurve : public AcisGeom_Pcurve
{
  QRV_DEFINE_RTTI(AcisGeom_ExpPcurve, AcisGeom_Pcurve)
public:
  AcisGeom_ExpPcurve();

  void NullifyPointers() override;

  //! 0: defined by Data on Surface; 1 or 2: that curve of Reference.
  int DefinitionType = 0;
  bool IsReversed = false;
  quorvane::handle<AcisOther_Bs2CurveDef> Data;
  quorvane::handle<AcisGeom_Surface> Surface;
  double FitTolerance = 0.01;
  quorvane::handle<AcisGeom_Curve> Reference;

protected:
  void writeOwn(AcisEnt_Writer& theWriter) const override;
};

#endif
