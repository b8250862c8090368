#ifndef AcisData_MakeCurve_HeaderFile
#define AcisData_MakeCurve_HeaderFile

#include "AcisData_MakeGeometry.h"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <GeomAbs_Shape.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_XYZ.hxx>

#include <string>

class AcisGeom_Cone;
class AcisGeom_Curve;
class AcisGeom_Pcurve;
class AcisGeom_Surface;
class AcisGeom_TextFields;
class AcisGeom_Torus;
class AcisLaw_LawEnt;
class AcisOther_Bs2CurveDef;
class AcisOther_Bs3CurveDef;
class TColStd_HArray1OfReal;

//! Translates ACIS curves into kernel curves: straights into lines,
//! ellipses into circles or ellipses, trimmed to their range when both
//! ends are set.
class AcisData_MakeCurve : public AcisData_MakeGeometry
{
public:
  using AcisData_MakeGeometry::AcisData_MakeGeometry;
  explicit AcisData_MakeCurve(const AcisData_MakeGeometry& theContext) : AcisData_MakeGeometry(theContext) {}

  //! The kernel curve of theCurve; null when it cannot be translated (the
  //! process then holds a fail on it, except for an unread record).
  quorvane::handle<Geom_Curve> Build(const quorvane::handle<AcisGeom_Curve>& theCurve);

  //! The circle or ellipse of an ACIS ellipse's fields, scaled by theFactor;
  //! null for a zero major axis or a ratio that is not positive. Raises the
  //! kernel's construction error for a normal along the major axis.
  static quorvane::handle<Geom_Conic> MakeConic(const gp_XYZ& theCentre, const gp_XYZ& theNormal, const gp_XYZ& theMajor,
                                                double theRatio, double theFactor);


  //! The kernel B-spline of a stored curve: end multiplicities one more
  //! than stored for an open curve, the repeated last pole left out of a
  //! periodic one, poles scaled; null when the block holds no curve.
  quorvane::handle<Geom_BSplineCurve> BuildApproxCurve(const quorvane::handle<AcisOther_Bs3CurveDef>& theData);

  //! Makes theKnots strictly increasing in place: a knot not above the one
  //! before it by more than a unit in the last place of that one becomes
  //! it plus two such units. True when a knot changed.
  static bool FixKnots(const quorvane::handle<TColStd_HArray1OfReal>& theKnots);

  //! The curve of a file's pcurve record in the parameter space of the
  //! kernel surface of theSurface, the ACIS surface it lies on (the face's):
  //! from its own "exppc" or "imppc" subtype, or parameter curve 1 or 2 of
  //! the intcurve it refers to; reversed and moved by its offsets as the
  //! record says. Null when it cannot be translated (a fail on a record of
  //! the file). Kept in the map; the parameter scales are those of theSurface.
  quorvane::handle<Geom2d_Curve> BuildPCurve(const quorvane::handle<AcisGeom_Pcurve>& thePcurve,
                                             const quorvane::handle<AcisGeom_Surface>& theSurface);

  //! Parameter curve theIndex (odd: the first, even: the second) of the
  //! intcurve subtype at the cursor of theSubtype, which ends at theEnd,
  //! in the parameter space of theSurface's kernel surface.
  quorvane::handle<Geom2d_Curve> BuildPCurveOfIntCurve(AcisGeom_TextFields& theSubtype, size_t theEnd, int theIndex,
                                                       const quorvane::handle<AcisGeom_Surface>& theSurface);

  //! The kernel B-spline of a stored 2D block, each pole (u, v) moved to
  //! (u * theUScale + theUShift, v * theVScale + theVShift); end
  //! multiplicities one more than stored. Null when the block holds no
  //! curve; the kernel's construction errors are raised.
  static quorvane::handle<Geom2d_BSplineCurve> BuildApproxCurve2d(const quorvane::handle<AcisOther_Bs2CurveDef>& theBlock,
                                                                  double theUScale, double theVScale, double theUShift,
                                                                  double theVShift);

  //! The poles of a block on theCone in the kernel cone's parameters:
  //! (u, v) becomes (v + 2 pi, u * sense * u scale).
  static void ReparameterizePCurveForCone(const quorvane::handle<AcisOther_Bs2CurveDef>& theBlock,
                                          const AcisGeom_Cone& theCone);
  //! The poles of a block on theTorus in the kernel torus's parameters:
  //! (u, v) becomes (v, u), v negated for a reversed v.
  static void ExchangeForTorus(const quorvane::handle<AcisOther_Bs2CurveDef>& theBlock, const AcisGeom_Torus& theTorus);

  //! The 3D curve of thePCurve on theSurface over [theFirst, theLast], with
  //! the kernel's approximation (degree up to 14, 30 segments) to theTol;
  //! null when it fails, which writes "Exception is raised in the Build
  //! Curve 3d" to standard output.
  static quorvane::handle<Geom_Curve> BuildCurve3dOnSurface(const quorvane::handle<Geom2d_Curve>& thePCurve,
                                                            const quorvane::handle<Geom_Surface>& theSurface,
                                                            GeomAbs_Shape theOrder, double theTol, double theFirst,
                                                            double theLast);

  //! The surface a subtype holds inline at the cursor ("plane", "cone",
  //! "sphere", "torus" and their fields, "spline" with its subtype kept as
  //! read, or "null_surface"), the cursor
  //! moved past it; isRead false when its fields do not read or its kind has
  //! no reader here. Null for "null_surface".
  quorvane::handle<AcisGeom_Surface> InlineSurface(AcisGeom_TextFields& theFields, size_t theEnd, bool& isRead) const;
  //! The curve a subtype holds inline at the cursor ("straight" or
  //! "ellipse" and their fields), the cursor moved past it; null when it
  //! does not read.
  quorvane::handle<AcisGeom_Curve> InlineCurve(AcisGeom_TextFields& theFields, size_t theEnd) const;
  //! The law a subtype holds inline at the cursor (its text, and unless it
  //! is "null_law" its data), the cursor moved past it; null for
  //! "null_law". isRead false when it does not read.
  quorvane::handle<AcisLaw_LawEnt> InlineLaw(AcisGeom_TextFields& theFields, size_t theEnd, bool& isRead) const;

  //! Segments a law curve's approximation may take at the most.
  static constexpr int THE_MAX_LAW_SEGMENTS = 2000;

  //! The B-spline of a vector law of one parameter over [theFirst,
  //! theLast], its points scaled by the length scale: approximated (degree
  //! up to 14) with twice as many segments each time until its error is
  //! at most 0.01, with theMaxSegments at the most; past that the best one
  //! is kept with the warning "Law curve is approximated with an error
  //! above 0.01" on theEntity. Null where the law gives no point.
  quorvane::handle<Geom_BSplineCurve> BuildLawCurve(const quorvane::handle<AcisLaw_LawEnt>& theLaw, double theFirst,
                                                    double theLast, const quorvane::handle<Standard_Transient>& theEntity,
                                                    int theMaxSegments = THE_MAX_LAW_SEGMENTS);

  //! Whether a curve record's sense word, in text or from SAB, is reversed.
  static bool isReversedSense(const std::string& theWord) { return theWord == "reversed" || theWord == "TRUE"; }

  //! theCurve (a 3D or 2D B-spline) reversed, its knots negated, so that
  //! its parameter is the negated one of theCurve: an intcurve of reversed
  //! sense and its parameter curves.
  template <class Spline>
  static quorvane::handle<Spline> ReversedNegated(const quorvane::handle<Spline>& theCurve)
  {
    const quorvane::handle<Spline> aReversed = quorvane::handle<Spline>::DownCast(theCurve->Reversed());
    TColStd_Array1OfReal aKnots(1, aReversed->NbKnots());
    aReversed->Knots(aKnots);
    const double aSum = aKnots.First() + aKnots.Last();
    for (int anIndex = 1; anIndex <= aKnots.Length(); ++anIndex)
      aKnots.ChangeValue(anIndex) -= aSum;
    aReversed->SetKnots(aKnots);
    return aReversed;
  }

private:
  //! The curve of a pcurve record, before the map and the fail.
  quorvane::handle<Geom2d_Curve> pcurve(const quorvane::handle<AcisGeom_Pcurve>& thePcurve,
                                        const quorvane::handle<AcisGeom_Surface>& theSurface);
  //! The curve of a pcurve's own subtype theName, whose fields run from the
  //! cursor to theEnd.
  quorvane::handle<Geom2d_Curve> parCur(AcisGeom_TextFields& theFields, size_t theEnd, const std::string& theName,
                                        const quorvane::handle<AcisGeom_Pcurve>& thePcurve,
                                        const quorvane::handle<AcisGeom_Surface>& theSurface);
  //! A "lawintcur" subtype without a stored approximation: the B-spline
  //! of its law over the curve's range.
  quorvane::handle<Geom_Curve> lawCurve(const quorvane::handle<AcisGeom_Curve>& theCurve, AcisGeom_TextFields& theFields,
                                        size_t theEnd, const std::string& theSense);
  //! An intcurve subtype theSubtype that stores no approximation, its
  //! fields from the cursor to theEnd: "parcur", "surfcur" and "bldcur"
  //! rebuilt from a parameter curve on its surface, "offsetintcur" and
  //! "projcur" from their definition; null for other kinds.
  quorvane::handle<Geom_Curve> subtypeCurve(AcisGeom_TextFields& theFields, size_t theEnd, const std::string& theSubtype,
                                            const quorvane::handle<Standard_Transient>& theEntity);
  //! From the fit tolerance on: the 3D curve of parameter curve
  //! theSurface (then 1, then 2) on its surface.
  quorvane::handle<Geom_Curve> curveOnSurfaces(AcisGeom_TextFields& theFields, size_t theEnd, int theSurface);
  //! An offset's base curve moved by its distance, exactly, or approximated
  //! through the adaptor of offset curves where it has a draft or laws.
  quorvane::handle<Geom_Curve> offsetCurve(AcisGeom_TextFields& theFields, size_t theEnd,
                                           const quorvane::handle<Standard_Transient>& theEntity);
  //! A projection's base curve projected on its surface.
  quorvane::handle<Geom_Curve> projectionCurve(AcisGeom_TextFields& theFields, size_t theEnd);
  //! An intcurve from the B-spline its subtype stores in full.
  quorvane::handle<Geom_Curve> intCurve(const quorvane::handle<AcisGeom_Curve>& theCurve);
  quorvane::handle<Geom_Curve> build(const quorvane::handle<AcisGeom_Curve>& theCurve);
};

#endif
