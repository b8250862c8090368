#ifndef ShapeFix_Projections_HeaderFile
#define ShapeFix_Projections_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <Standard_Transient.hxx>

#include <map>
#include <tuple>

//! Pcurves projected ahead of the fixes that need them (typically on other
//! threads, one face at a time). ShapeFix_Edge::FixAddPCurve takes one
//! instead of projecting when its projection would have the very same
//! inputs: the same curve and surface objects, range and precision; each is
//! taken once. What is not found is projected as usual, so the fixes give
//! the same result whether the projections were made ahead or not.
class ShapeFix_Projections : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeFix_Projections, Standard_Transient)
public:
  //! What FixAddPCurve's projection gives: whether it made a pcurve, the
  //! pcurve and its largest distance to the curve's samples.
  struct Result
  {
    quorvane::handle<Geom2d_Curve> PCurve;
    Standard_Real Gap = 0.0;
    Standard_Boolean IsDone = Standard_False;
  };

  //! The projection FixAddPCurve makes of theCurve over [theFirst, theLast]
  //! with theProjector (its surface set, as many curves as wanted on it)
  //! within thePrec; false when it raised (nothing to keep: the fix raises
  //! the same).
  static Standard_Boolean Project(ShapeConstruct_ProjectCurveOnSurface& theProjector,
                                  const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theFirst,
                                  const Standard_Real theLast, const Standard_Real thePrec, Result& theResult);

  //! Keeps theResult for these inputs (the first one given stays).
  void Add(const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theFirst, const Standard_Real theLast,
           const quorvane::handle<Geom_Surface>& theSurface, const Standard_Real thePrec, const Result& theResult);
  //! The result kept for exactly these inputs, removed from here; false when
  //! there is none.
  Standard_Boolean Take(const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theFirst,
                        const Standard_Real theLast, const quorvane::handle<Geom_Surface>& theSurface,
                        const Standard_Real thePrec, Result& theResult);

  //! Results kept and not taken yet.
  Standard_Integer NbKept() const { return Standard_Integer(myResults.size()); }
  //! Results taken since this object was made.
  Standard_Integer NbTaken() const { return myNbTaken; }

private:
  // The objects themselves, not their values: a pcurve made for another
  // curve object of equal shape would be shared by two edges.
  using Key = std::tuple<const Geom_Curve*, const Geom_Surface*, Standard_Real, Standard_Real, Standard_Real>;
  struct Kept
  {
    // Holds the objects so that no other one takes their address.
    quorvane::handle<Geom_Curve> Curve;
    quorvane::handle<Geom_Surface> Surface;
    Result Value;
  };
  std::map<Key, Kept> myResults;
  Standard_Integer myNbTaken = 0;
};

#endif
