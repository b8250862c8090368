#ifndef AcisOther_SrfSrfBlendFunc_HeaderFile
#define AcisOther_SrfSrfBlendFunc_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Approx_SweepFunction.hxx>
#include <Convert_ParameterisationType.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>

//! The section of a blend between two surfaces along a path: at a path
//! parameter, in the plane normal to the path, the ball of the radius
//! that touches both surfaces nearest the path point, and between its two
//! contact points a circular arc (7 poles, degree 6), a conic with thumb
//! weights (3 poles) or a straight line (2 poles). The radius of each side
//! is the x coordinate of its radius function at the same fraction of the
//! function's range as the path parameter is of the path's.
class AcisOther_SrfSrfBlendFunc : public Approx_SweepFunction
{
  QRV_DEFINE_RTTI(AcisOther_SrfSrfBlendFunc, Approx_SweepFunction)
public:
  //! A circular section of one radius function.
  AcisOther_SrfSrfBlendFunc(const quorvane::handle<Adaptor3d_HCurve>& thePath, const quorvane::handle<Geom_Surface>& theLeft,
                            const quorvane::handle<Geom_Surface>& theRight, const quorvane::handle<Geom2d_Curve>& theRadius,
                            double theTolerance, bool isConvex);
  //! A conic with the thumb weights.
  AcisOther_SrfSrfBlendFunc(const quorvane::handle<Adaptor3d_HCurve>& thePath, const quorvane::handle<Geom_Surface>& theLeft,
                            const quorvane::handle<Geom_Surface>& theRight,
                            const quorvane::handle<Geom2d_Curve>& theLeftRadius,
                            const quorvane::handle<Geom2d_Curve>& theRightRadius, double theTolerance, bool isConvex,
                            double theLeftWeight, double theRightWeight);
  //! A straight section (a rounded chamfer).
  AcisOther_SrfSrfBlendFunc(const quorvane::handle<Adaptor3d_HCurve>& thePath, const quorvane::handle<Geom_Surface>& theLeft,
                            const quorvane::handle<Geom_Surface>& theRight,
                            const quorvane::handle<Geom2d_Curve>& theLeftRadius,
                            const quorvane::handle<Geom2d_Curve>& theRightRadius, double theTolerance, bool isConvex);

  //! The knots of the section.
  void SetURange(double theFirst, double theLast);
  //! Computes the middle point again.
  void Discret();

  Standard_Boolean D0(Standard_Real theParam, Standard_Real theFirst, Standard_Real theLast,
                      NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Pnt2d>& thePoles2d,
                      NCollection_Array1<Standard_Real>& theWeights) override;
  //! The section, with the path's derivative as every pole's.
  Standard_Boolean D1(Standard_Real theParam, Standard_Real theFirst, Standard_Real theLast,
                      NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                      NCollection_Array1<gp_Pnt2d>& thePoles2d, NCollection_Array1<gp_Vec2d>& theDPoles2d,
                      NCollection_Array1<Standard_Real>& theWeights,
                      NCollection_Array1<Standard_Real>& theDWeights) override;
  //! The section, with the path's derivatives as every pole's.
  Standard_Boolean D2(Standard_Real theParam, Standard_Real theFirst, Standard_Real theLast,
                      NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                      NCollection_Array1<gp_Vec>& theD2Poles, NCollection_Array1<gp_Pnt2d>& thePoles2d,
                      NCollection_Array1<gp_Vec2d>& theDPoles2d, NCollection_Array1<gp_Vec2d>& theD2Poles2d,
                      NCollection_Array1<Standard_Real>& theWeights, NCollection_Array1<Standard_Real>& theDWeights,
                      NCollection_Array1<Standard_Real>& theD2Weights) override;
  Standard_Integer Nb2dCurves() const override { return 0; }
  void SectionShape(Standard_Integer& theNbPoles, Standard_Integer& theNbKnots, Standard_Integer& theDegree) const override;
  void Knots(TColStd_Array1OfReal& theKnots) const override;
  void Mults(TColStd_Array1OfInteger& theMults) const override;
  Standard_Boolean IsRational() const override { return myParameterisation != Convert_Polynomial; }
  Standard_Integer NbIntervals(GeomAbs_Shape theS) const override;
  void Intervals(TColStd_Array1OfReal& theT, GeomAbs_Shape theS) const override;
  void SetInterval(Standard_Real, Standard_Real) override {}
  void GetTolerance(Standard_Real theBoundTol, Standard_Real theSurfTol, Standard_Real theAngleTol,
                    TColStd_Array1OfReal& theTol3d) const override;
  void SetTolerance(Standard_Real, Standard_Real) override {}
  gp_Pnt BarycentreOfSurf() const override { return myBarycentre; }
  //! The circumference of the largest ball.
  Standard_Real MaximalSection() const override;
  //! The weights of the section at the path's start.
  void GetMinimalWeight(TColStd_Array1OfReal& theWeights) override;

private:
  //! Sets the path, the surfaces, the radius functions, the convexity and
  //! the section's shape for theKind (0 arc, 1 conic, 2 line).
  void init(const quorvane::handle<Adaptor3d_HCurve>& thePath, const quorvane::handle<Geom_Surface>& theLeft,
            const quorvane::handle<Geom_Surface>& theRight, const quorvane::handle<Geom2d_Curve>& theLeftRadius,
            const quorvane::handle<Geom2d_Curve>& theRightRadius, bool isConvex, int theKind);

  gp_Pnt myBarycentre;
  quorvane::handle<Adaptor3d_HCurve> myPath;
  quorvane::handle<Geom_Surface> myLeft;
  quorvane::handle<Geom_Surface> myRight;
  quorvane::handle<Geom2d_Curve> myLeftRadius;
  quorvane::handle<Geom2d_Curve> myRightRadius;
  bool myIsConvex = false;
  int myKind = 0;
  double myLeftWeight = 1.0;
  double myRightWeight = 1.0;
  double myUFirst = 0.0;
  double myULast = 1.0;
  int myDegree = 6;
  int myNbKnots = 2;
  int myNbPoles = 7;
  Convert_ParameterisationType myParameterisation = Convert_QuasiAngular;
};

#endif
