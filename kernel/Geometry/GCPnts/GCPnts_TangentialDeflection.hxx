#ifndef GCPnts_TangentialDeflection_HeaderFile
#define GCPnts_TangentialDeflection_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <NCollection_Sequence.hxx>

//! Points of a curve from its first to its last parameter such that, between
//! consecutive points, the tangent turns by at most the angular deflection
//! and the curve strays from the chord by at most the curvature deflection
//! (both checked at the middle and quarter parameters of each span). Lines
//! give their two ends (more with theMinimumOfPoints, evenly spaced). A span
//! is not split below theUTol in parameter or theMinLen in chord length. At
//! least theMinimumOfPoints points (at least 2), at most 100,000: a curve
//! needing more gets the points made so far, still covering the range.
//! No points (NbPoints() 0) for a deflection of 0 or less or not finite, a
//! range that is not finite, or NaN points.
class GCPnts_TangentialDeflection
{
public:
  GCPnts_TangentialDeflection() = default;
  GCPnts_TangentialDeflection(const Adaptor3d_Curve& theC, const Standard_Real theAngularDeflection,
                              const Standard_Real theCurvatureDeflection, const Standard_Integer theMinimumOfPoints = 2,
                              const Standard_Real theUTol = 1.0e-9, const Standard_Real theMinLen = 1.0e-7);
  GCPnts_TangentialDeflection(const Adaptor3d_Curve& theC, const Standard_Real theFirstParameter,
                              const Standard_Real theLastParameter, const Standard_Real theAngularDeflection,
                              const Standard_Real theCurvatureDeflection, const Standard_Integer theMinimumOfPoints = 2,
                              const Standard_Real theUTol = 1.0e-9, const Standard_Real theMinLen = 1.0e-7);

  void Initialize(const Adaptor3d_Curve& theC, const Standard_Real theAngularDeflection,
                  const Standard_Real theCurvatureDeflection, const Standard_Integer theMinimumOfPoints = 2,
                  const Standard_Real theUTol = 1.0e-9, const Standard_Real theMinLen = 1.0e-7);
  void Initialize(const Adaptor3d_Curve& theC, const Standard_Real theFirstParameter,
                  const Standard_Real theLastParameter, const Standard_Real theAngularDeflection,
                  const Standard_Real theCurvatureDeflection, const Standard_Integer theMinimumOfPoints = 2,
                  const Standard_Real theUTol = 1.0e-9, const Standard_Real theMinLen = 1.0e-7);

  Standard_Integer NbPoints() const { return myParameters.Length(); }
  //! Parameter of point theIndex (1..NbPoints()), increasing; Standard_OutOfRange
  //! "GCPnts_TangentialDeflection::Parameter() - index out of range".
  Standard_Real Parameter(const Standard_Integer theIndex) const;
  //! Point theIndex (same error, "...::Value() - ...").
  gp_Pnt Value(const Standard_Integer theIndex) const;

private:
  NCollection_Sequence<Standard_Real> myParameters;
  NCollection_Sequence<gp_Pnt> myPoints;
};

#endif
