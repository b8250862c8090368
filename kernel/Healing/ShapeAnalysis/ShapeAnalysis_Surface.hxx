#ifndef ShapeAnalysis_Surface_HeaderFile
#define ShapeAnalysis_Surface_HeaderFile

#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Type.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <memory>
#include <vector>

//! Analysis of a surface: inversion of points (their parameters), closure
//! in u and v, singular points. Searches are cached on the object: the
//! samples, closure and singularities are computed once per surface.
//!
//! Parameters found lie within the surface's bounds (ValueOfUV) or next to
//! the previous point (NextValueOfUV, which follows a path across seams
//! without jumping a period). At a singular point (pole, apex, degenerate
//! edge of a B-spline) the free parameter is the lowest bound (ValueOfUV)
//! or the previous point's (NextValueOfUV). Searches are capped as
//! Extrema_ExtPS's; NaN points give (0, 0) with Gap() RealLast().
class ShapeAnalysis_Surface : public Standard_Transient
{
public:
  explicit ShapeAnalysis_Surface(const quorvane::handle<Geom_Surface>& theS);

  //! Analyses another surface (the cache is dropped).
  void Init(const quorvane::handle<Geom_Surface>& theS);
  const quorvane::handle<Geom_Surface>& Surface() const { return mySurf; }
  //! The surface as an adaptor over its bounds.
  const quorvane::handle<GeomAdaptor_HSurface>& Adaptor3d();

  void Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const;
  gp_Pnt Value(const Standard_Real theU, const Standard_Real theV) const;
  gp_Pnt Value(const gp_Pnt2d& theP2d) const;

  //! The parameters of the point of the surface nearest to theP3D within the
  //! bounds (periodic directions in their first period). A point found
  //! within thePreci ends the search early; Gap() is the distance to it.
  gp_Pnt2d ValueOfUV(const gp_Pnt& theP3D, const Standard_Real thePreci);
  //! The parameters of theP3D searched from thePrev (a path's previous
  //! point): Newton steps from thePrev (at most 30); when they do not
  //! converge, or their point is farther than thePreci (or theMaxPreci when
  //! it is positive) while ValueOfUV finds a nearer one, ValueOfUV's answer is
  //! taken. Periodic directions are then shifted by whole periods next to
  //! thePrev (within half a period), so successive answers never jump a seam.
  gp_Pnt2d NextValueOfUV(const gp_Pnt2d& thePrev, const gp_Pnt& theP3D, const Standard_Real thePreci,
                         const Standard_Real theMaxPreci = -1.0);
  //! The distance from the last point inverted to its projection.
  Standard_Real Gap() const { return myGap; }

  //! True when the isos at the first and last u coincide within thePreci
  //! (Precision::Confusion() when thePreci < 0): periodic directions always
  //! (gap 0), bounded ones by 23 samples along v; unbounded ones never.
  //! UCloseVal() keeps the gap found: the largest distance between the two
  //! isos at the samples (Precision::Infinite() when unbounded).
  Standard_Boolean IsUClosed(const Standard_Real thePreci = -1.0);
  Standard_Boolean IsVClosed(const Standard_Real thePreci = -1.0);
  //! The gaps of the last IsUClosed / IsVClosed (-1 before the first call).
  Standard_Real UCloseVal() const { return myUCloseVal; }
  Standard_Real VCloseVal() const { return myVCloseVal; }

  //! The number of isos of the bounds (and a cone's apex inside them) whose
  //! points all lie within thePreci of one point: sphere poles, a cone's
  //! apex, collapsed edges of B-spline and Bezier surfaces, a torus's axis
  //! points when its minor radius reaches the major one. Order: u-isos at the
  //! first then last u, v-isos at the first then last v, the apex.
  Standard_Integer NbSingularities(const Standard_Real thePreci);
  Standard_Boolean HasSingularities(const Standard_Real thePreci) { return NbSingularities(thePreci) > 0; }
  //! Singularity theNum (1..NbSingularities(thePreci)): thePreci its extent
  //! (largest distance of the iso from P3d), theP3d its point, theFirstP2d and
  //! theLastP2d the parameters of the ends of the degenerate iso, theFirstPar
  //! and theLastPar its range along the iso, theUIsoDeg true when the iso is
  //! at constant u (theFirstP2d.X() == theLastP2d.X()). False, outputs
  //! unchanged, for theNum out of range.
  Standard_Boolean Singularity(const Standard_Integer theNum, Standard_Real& thePreci, gp_Pnt& theP3d,
                               gp_Pnt2d& theFirstP2d, gp_Pnt2d& theLastP2d, Standard_Real& theFirstPar,
                               Standard_Real& theLastPar, Standard_Boolean& theUIsoDeg);

  //! A singular point of the surface.
  struct Pole
  {
    gp_Pnt Point;
    Standard_Real Extent;   //!< its extent, at least the precision asked
    Standard_Boolean UIso;  //!< the degenerate iso is at constant u
  };
  //! The singularities at thePreci (those of NbSingularities), in their order.
  std::vector<Pole> Poles(const Standard_Real thePreci);

  QRV_DEFINE_RTTI(ShapeAnalysis_Surface, Standard_Transient)

private:
  //! A degenerate iso candidate: its extent decides whether it counts.
  struct Singular
  {
    Standard_Real Extent;
    gp_Pnt P3d;
    gp_Pnt2d First, Last;
    Standard_Real FirstPar, LastPar;
    Standard_Boolean UIso;
  };
  //! The search over the bounds, made once; it refers to the adaptor.
  Extrema_ExtPS& extrema();
  //! The gap between the two boundary isos of one direction, computed once.
  Standard_Real closeGap(const Standard_Boolean theAlongU);
  void singularities();

private:
  quorvane::handle<Geom_Surface> mySurf;
  quorvane::handle<GeomAdaptor_HSurface> myAdSur;
  Standard_Real myGap = 0.0;
  Standard_Real myUCloseVal = -1.0;
  Standard_Real myVCloseVal = -1.0;
  std::unique_ptr<Extrema_ExtPS> myExtrema;
  Standard_Real myUGap = -1.0;
  Standard_Real myVGap = -1.0;
  Standard_Boolean mySingDone = Standard_False;
  std::vector<Singular> mySingular;
  std::vector<Singular> myActive; //!< those of the last NbSingularities
};

#endif
