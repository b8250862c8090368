#ifndef AcisOther_BsData_HeaderFile
#define AcisOther_BsData_HeaderFile

#include <Standard_Transient.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TColgp_HArray2OfPnt.hxx>

class AcisEnt_Writer;
class AcisGeom_TextFields;

//! Kinds of a stored B-spline.
enum AcisOther_SplineKind
{
  AcisOther_NullBs = 0, //!< "nullbs": no spline
  AcisOther_Nurbs = 1,  //!< "nurbs": rational, with weights
  AcisOther_Nubs = 2    //!< "nubs": polynomial
};

//! Closure of a stored B-spline in one direction.
enum AcisOther_SplineClosure
{
  AcisOther_Open = 0,
  AcisOther_Closed = 1,
  AcisOther_Periodic = 2,
  AcisOther_UnknownClosure = 3
};

//! The fields of a stored B-spline curve, with poles of thePoles' kind:
//! kind, degree, closure, distinct knots with their multiplicities (the end
//! ones stored as the degree), poles (a periodic curve repeats its first
//! pole at the end) and, for "nurbs", one weight per pole.
template <class thePoles>
struct AcisOther_CurveBlock
{
  bool IsRead = false;
  AcisOther_SplineKind Kind = AcisOther_NullBs;
  int Degree = 0;
  AcisOther_SplineClosure Closure = AcisOther_UnknownClosure;
  quorvane::handle<TColStd_HArray1OfReal> Knots;
  quorvane::handle<TColStd_HArray1OfInteger> Multiplicities;
  quorvane::handle<thePoles> Poles;
  quorvane::handle<TColStd_HArray1OfReal> Weights;
};

//! A stored 3-D B-spline curve.
class AcisOther_Bs3CurveDef : public Standard_Transient, public AcisOther_CurveBlock<TColgp_HArray1OfPnt>
{
  QRV_DEFINE_RTTI(AcisOther_Bs3CurveDef, Standard_Transient)
public:
  //! Reads the block at the cursor ("nullbs", or "nurbs"/"nubs" and its
  //! data); false, with the block not read, when a field is missing or
  //! wrong, or a count asks for more fields than are left.
  bool Read(AcisGeom_TextFields& theFields);
  //! Writes the block as Read reads it: "nullbs" for a block without poles.
  void Write(AcisEnt_Writer& theWriter) const;
};

//! A stored B-spline curve in the parameter space of a surface, poles (u, v).
class AcisOther_Bs2CurveDef : public Standard_Transient, public AcisOther_CurveBlock<TColgp_HArray1OfPnt2d>
{
  QRV_DEFINE_RTTI(AcisOther_Bs2CurveDef, Standard_Transient)
public:
  //! Reads the block at the cursor, as `AcisOther_Bs3CurveDef::Read`.
  bool Read(AcisGeom_TextFields& theFields);
  void Write(AcisEnt_Writer& theWriter) const;
};

//! A stored B-spline surface: kind, degrees, closures, distinct knots with
//! multiplicities in u and v, poles in rows along v and columns along u
//! (u runs fastest in the file) and, for "nurbs", their weights.
class AcisOther_Bs3SurfDef : public Standard_Transient
{
  QRV_DEFINE_RTTI(AcisOther_Bs3SurfDef, Standard_Transient)
public:
  //! Reads the block at the cursor, as `AcisOther_Bs3CurveDef::Read`.
  bool Read(AcisGeom_TextFields& theFields);
  void Write(AcisEnt_Writer& theWriter) const;

  bool IsRead = false;
  //! For "nurbs": 0 rational in u, 1 in v, 2 in both.
  int RationalDirections = 2;
  AcisOther_SplineKind Kind = AcisOther_NullBs;
  int UDegree = 0;
  int VDegree = 0;
  AcisOther_SplineClosure UClosure = AcisOther_UnknownClosure;
  AcisOther_SplineClosure VClosure = AcisOther_UnknownClosure;
  quorvane::handle<TColStd_HArray1OfReal> UKnots;
  quorvane::handle<TColStd_HArray1OfReal> VKnots;
  quorvane::handle<TColStd_HArray1OfInteger> UMultiplicities;
  quorvane::handle<TColStd_HArray1OfInteger> VMultiplicities;
  quorvane::handle<TColgp_HArray2OfPnt> Poles;
  quorvane::handle<TColStd_HArray2OfReal> Weights;
};

#endif
