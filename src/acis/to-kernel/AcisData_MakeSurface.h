#ifndef AcisData_MakeSurface_HeaderFile
#define AcisData_MakeSurface_HeaderFile

#include "AcisData_MakeGeometry.h"

#include <Geom2d_Curve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Surface.hxx>

#include <gp_XYZ.hxx>

#include <string>

class AcisGeom_Curve;
class AcisGeom_Surface;
class AcisOther_Bs2CurveDef;
class AcisGeom_Plane;
class AcisOther_Bs3SurfDef;
class AcisGeom_Cone;
class AcisGeom_Sphere;
class AcisGeom_Torus;
class AcisGeom_TextFields;

//! Translates ACIS surfaces into kernel surfaces: planes, cones (circular
//! and elliptic cylinders, circular cones), spheres and tori.
class AcisData_MakeSurface : public AcisData_MakeGeometry
{
public:
  using AcisData_MakeGeometry::AcisData_MakeGeometry;
  explicit AcisData_MakeSurface(const AcisData_MakeGeometry& theContext) : AcisData_MakeGeometry(theContext) {}

  //! The kernel surface of theSurface; null when it cannot be translated
  //! (the process then holds a fail on it).
  quorvane::handle<Geom_Surface> Build(const quorvane::handle<AcisGeom_Surface>& theSurface);

  //! The kernel B-spline of a stored surface, its u the ACIS u: end
  //! multiplicities one more than stored in an open direction, the repeated
  //! last column or row left out in a periodic one, poles scaled; null when
  //! the block holds no surface.
  quorvane::handle<Geom_Surface> MakeAppproxSurface(const quorvane::handle<AcisOther_Bs3SurfDef>& theData);

  //! The factors from the parameters of theSurface to those of its kernel
  //! surface: theFactor in a direction whose values are lengths (both of a
  //! plane, along a cone's generator), 1 in an angular one.
  static void ParameterScales(const quorvane::handle<AcisGeom_Surface>& theSurface, double theFactor, double& theUScale,
                              double& theVScale);

  //! Whether theSurface is a spline surface of reversed sense.
  static bool IsReversedSpline(const quorvane::handle<AcisGeom_Surface>& theSurface);

  //! Whether a spline-surface subtype of kind theKind is built from its
  //! definition when it stores no B-spline: rotations, sums, sweeps,
  //! tubes, pipes, offsets, blends, skins, nets and vertex blends.
  static bool IsProcedural(const std::string& theKind);

  //! The first and last v knot of a subtype's summary approximation.
  struct SummaryKnots
  {
    bool HasVKnots = false;
    double VFirst = 0.0;
    double VLast = 0.0;
  };

  //! The cross section of a blend: its form (0 circular, 1 thumbweights,
  //! 2 rot_ellipse, 3 rnd_chamfer, 4 gr_continuous, 5 chamfer), its thumb
  //! weights, its convexity and the section's parameter range.
  struct BlendSection
  {
    int Kind = 0;
    double LeftWeight = 1.0;
    double RightWeight = 1.0;
    bool IsConvex = false;
    double UFirst = 0.0;
    double ULast = 1.0;
  };

  //! The blend of theLeft and theRight along thePath with the radius
  //! functions (x the radius) and theSection, swept by the kernel's sweep
  //! approximation; null when the section's form has no function or the
  //! sweep is not done, failing theEntity then when theReport is set.
  quorvane::handle<Geom_Surface> MakeBlend(const quorvane::handle<Geom_Surface>& theLeft,
                                           const quorvane::handle<Geom2d_Curve>& theLeftRadius,
                                           const quorvane::handle<Geom_Surface>& theRight,
                                           const quorvane::handle<Geom2d_Curve>& theRightRadius,
                                           const quorvane::handle<Geom_Curve>& thePath, const BlendSection& theSection,
                                           const quorvane::handle<AcisGeom_Surface>& theEntity, bool theReport);

  //! A blend support as its subtype holds it: its type (0 a surface, 1 a
  //! curve, 2 zero, 3 a point, 4 a parameter curve on a surface; -1 none)
  //! and the fields of that type.
  struct BlendSupport
  {
    int Type = -1;
    quorvane::handle<AcisGeom_Surface> Surface;
    quorvane::handle<AcisGeom_Curve> Curve;
    quorvane::handle<AcisOther_Bs2CurveDef> PCurve;
    gp_XYZ Position;
  };

  //! The curve where theSupport meets the ball rolling along thePath: the
  //! path projected on a surface, the support's own curve, a point, or its
  //! parameter curve on its surface; null when there is none, failing
  //! theEntity then where the support's type says why.
  quorvane::handle<Geom_Curve> TranslateSupport(const BlendSupport& theSupport, const quorvane::handle<Geom_Curve>& thePath,
                                                const quorvane::handle<AcisGeom_Surface>& theEntity);

private:
  //! The blend support at the cursor; false when its fields do not read.
  bool readSupport(AcisGeom_TextFields& theFields, size_t theEnd, BlendSupport& theSupport);
  //! A blend of constant radius whose centre runs along its path ("rbblnsur").
  quorvane::handle<Geom_Surface> rollingBallBlend(AcisGeom_TextFields& theFields, size_t theEnd,
                                                  const quorvane::handle<AcisGeom_Surface>& theEntity);
  //! A spline surface from the B-spline its subtype stores in full,
  //! trimmed to the entity's range.
  quorvane::handle<Geom_Surface> spline(const quorvane::handle<AcisGeom_Surface>& theSurface);
  quorvane::handle<Geom_Surface> build(const quorvane::handle<AcisGeom_Surface>& theSurface);
  quorvane::handle<Geom_Surface> plane(const AcisGeom_Plane& theSurface);
  quorvane::handle<Geom_Surface> cone(const AcisGeom_Cone& theSurface);
  //! The cone through an elliptic base: a ruled surface from a far
  //! section to the apex, made periodic round it.
  quorvane::handle<Geom_Surface> ellipticCone(const quorvane::handle<Geom_Ellipse>& theBase, double theSine,
                                              double theCosine) const;
  quorvane::handle<Geom_Surface> sphere(const AcisGeom_Sphere& theSurface);
  quorvane::handle<Geom_Surface> torus(const AcisGeom_Torus& theSurface);

  //! The surface of a subtype of kind theKind without a stored B-spline,
  //! from its own fields (the cursor to theEnd); null for a kind without
  //! a builder or a definition that gives no surface.
  quorvane::handle<Geom_Surface> procedural(AcisGeom_TextFields& theFields, size_t theEnd, const std::string& theKind,
                                            const SummaryKnots& theSummary,
                                            const quorvane::handle<AcisGeom_Surface>& theEntity);
  //! A blend support at the cursor: its surface when it has one; isPresent
  //! false for "null_support". False when its fields do not read.
  bool blendSupport(AcisGeom_TextFields& theFields, size_t theEnd, quorvane::handle<AcisGeom_Surface>& theSurface,
                    bool& isPresent);
  //! A blend's radius at the cursor as a function whose x is the radius
  //! (two ends: linear from the start to the end radius over [0, 1];
  //! functional: the stored function); null for other forms and none.
  quorvane::handle<Geom2d_Curve> radiusFunction(AcisGeom_TextFields& theFields, bool& isRead);
  //! A variable-radius blend between two surfaces ("srfsrfblndsur").
  quorvane::handle<Geom_Surface> surfaceBlend(AcisGeom_TextFields& theFields, size_t theEnd, const SummaryKnots& theSummary,
                                              const quorvane::handle<AcisGeom_Surface>& theEntity);
  //! The blend's path cut to the summary's v knots, or else to the v range.
  quorvane::handle<Geom_Curve> blendPath(const quorvane::handle<Geom_Curve>& thePath, const SummaryKnots& theSummary,
                                         double theVLow, double theVHigh) const;
  //! The curve held inline at the cursor, translated; isStraight tells
  //! whether it is a straight.
  quorvane::handle<Geom_Curve> inlineCurve(AcisGeom_TextFields& theFields, size_t theEnd, bool& isStraight);
  //! The profile turned about the axis.
  quorvane::handle<Geom_Surface> rotation(AcisGeom_TextFields& theFields, size_t theEnd);
  //! The u curve swept along the v curve, its corner at their starts less
  //! the datum point.
  quorvane::handle<Geom_Surface> sum(AcisGeom_TextFields& theFields, size_t theEnd);
  //! The profile swept along the path with the Frenet trihedron.
  quorvane::handle<Geom_Surface> sweep(AcisGeom_TextFields& theFields, size_t theEnd);
  //! The tube of the radius about the spine.
  quorvane::handle<Geom_Surface> tube(AcisGeom_TextFields& theFields, size_t theEnd);
  //! The arc of the radius about the spine, starting towards the u curve.
  quorvane::handle<Geom_Surface> pipe(AcisGeom_TextFields& theFields, size_t theEnd);
  //! Moves a pipe's knots by whole periods so that it covers its ranges.
  void coverRanges(const quorvane::handle<Geom_BSplineSurface>& theSurface, bool isRangeSet, double theLow,
                   double theHigh, const quorvane::handle<Geom_Curve>& theSpine, double theFirst, double theLast) const;
  //! The base surface moved along its normal.
  quorvane::handle<Geom_Surface> offset(AcisGeom_TextFields& theFields, size_t theEnd,
                                        const quorvane::handle<AcisGeom_Surface>& theEntity);
  //! theBase restricted to theRange where the range lies inside it (unset
  //! ends, 2e100, take the bounds): a B-spline segmented on a copy, any
  //! other surface trimmed.
  static quorvane::handle<Geom_Surface> restricted(const quorvane::handle<Geom_Surface>& theBase,
                                                   const double (&theRange)[4]);

  //! The loft through the sections of a skin ("skinsur"); null when a
  //! section does not translate.
  quorvane::handle<Geom_Surface> skin(AcisGeom_TextFields& theFields, size_t theEnd,
                                      const quorvane::handle<AcisGeom_Surface>& theEntity);
  //! The plate through the u and v curves of a net ("netsur"), its normal
  //! along the first u curve's tangent crossed with the first v curve's.
  quorvane::handle<Geom_Surface> net(AcisGeom_TextFields& theFields, size_t theEnd,
                                     const quorvane::handle<AcisGeom_Surface>& theEntity);
  //! The plate through the boundaries of a vertex blend ("vertexblendsur").
  quorvane::handle<Geom_Surface> vertexBlend(AcisGeom_TextFields& theFields, size_t theEnd,
                                             const quorvane::handle<AcisGeom_Surface>& theEntity);
  //! The vertex blend whose distance leads its fields ("offsetvbsur"),
  //! offset by it; null when the blend stays C0.
  quorvane::handle<Geom_Surface> offsetVertexBlend(AcisGeom_TextFields& theFields, size_t theEnd,
                                                   const quorvane::handle<AcisGeom_Surface>& theEntity);
  //! theSurface as the kernel's shape healing raises a face of it to C1
  //! within theTolerance; theSurface itself when it cannot.
  static quorvane::handle<Geom_Surface> raisedToC1(const quorvane::handle<Geom_Surface>& theSurface,
                                                   double theTolerance);
  //! The plate constraint of the vertex-blend boundary at the cursor (a
  //! GeomPlate_CurveConstraint), null when it gives none; isRead false when
  //! its fields do not read.
  quorvane::handle<Standard_Transient> constraint(AcisGeom_TextFields& theFields, size_t theEnd,
                                                  const quorvane::handle<AcisGeom_Surface>& theEntity, bool& isRead);

  //! The tolerance within which a pipe's knots cover the ranges of its file.
  double myPrecision = 1e-6;
};

//! The 3D curve of theCurve on theSurface over [theFirst, theLast], within
//! 1e-7 (C1, degree 14, 30 segments); null when the approximation fails.
quorvane::handle<Geom_Curve> MakeCurve3dOnSurface(const quorvane::handle<Geom2d_Curve>& theCurve,
                                                 const quorvane::handle<Geom_Surface>& theSurface, double theFirst,
                                                 double theLast);

#endif
