#ifndef GCPnts_QuasiUniformDeflection_HeaderFile
#define GCPnts_QuasiUniformDeflection_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <NCollection_Sequence.hxx>

//! Points of a curve from its first to its last parameter, spans halved
//! until the curve strays from every chord by at most the deflection
//! (measured at the middle and quarter parameters of each span, on the
//! intervals of theContinuity, so spans never straddle a break). Lines give
//! their two ends. Not done for a deflection of 0 or less or not finite, a
//! range that is not finite, NaN points, or a curve that would need more
//! than 100,000 points.
class GCPnts_QuasiUniformDeflection
{
public:
  GCPnts_QuasiUniformDeflection() = default;
  GCPnts_QuasiUniformDeflection(const Adaptor3d_Curve& theC, const Standard_Real theDeflection,
                                const GeomAbs_Shape theContinuity = GeomAbs_C1);
  GCPnts_QuasiUniformDeflection(const Adaptor3d_Curve& theC, const Standard_Real theDeflection,
                                const Standard_Real theU1, const Standard_Real theU2,
                                const GeomAbs_Shape theContinuity = GeomAbs_C1);

  void Initialize(const Adaptor3d_Curve& theC, const Standard_Real theDeflection,
                  const GeomAbs_Shape theContinuity = GeomAbs_C1);
  void Initialize(const Adaptor3d_Curve& theC, const Standard_Real theDeflection, const Standard_Real theU1,
                  const Standard_Real theU2, const GeomAbs_Shape theContinuity = GeomAbs_C1);

  Standard_Boolean IsDone() const { return myDone; }
  //! StdFail_NotDone "GCPnts_QuasiUniformDeflection::NbPoints() - not done".
  Standard_Integer NbPoints() const;
  //! Parameter of point theIndex (1..NbPoints()), increasing; StdFail_NotDone
  //! when not done, Standard_OutOfRange
  //! "GCPnts_QuasiUniformDeflection::Parameter() - index out of range".
  Standard_Real Parameter(const Standard_Integer theIndex) const;
  //! Point theIndex (same errors, "...::Value() - ...").
  gp_Pnt Value(const Standard_Integer theIndex) const;
  //! The deflection asked.
  Standard_Real Deflection() const { return myDeflection; }

private:
  Standard_Boolean myDone = Standard_False;
  Standard_Real myDeflection = 0.0;
  NCollection_Sequence<Standard_Real> myParameters;
  NCollection_Sequence<gp_Pnt> myPoints;
};

#endif
