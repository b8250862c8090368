#ifndef AIS_HeaderFile
#define AIS_HeaderFile

#include <AIS_KindOfSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>

//! Geometry of the edges and faces that annotations attach to.
class AIS
{
public:
  //! The kind of surface under theFace and that surface placed in the
  //! model (offset and trimmed surfaces are looked through: theOffset is
  //! the offset, theBasisSurface the surface under it). True when the
  //! surface is a plane, which thePlane then receives. False, with kind
  //! other and a null surface, for a face without surface.
  static bool GetPlaneFromFace(const TopoDS_Face& theFace, gp_Pln& thePlane,
                               quorvane::handle<Geom_Surface>& theBasisSurface,
                               AIS_KindOfSurface& theKind, double& theOffset);

  //! As GetPlaneFromFace, for measuring lengths: theSurface is the face's
  //! surface with its offset built in (an offset surface over the basis
  //! when the offset is not zero), and theOffset is then 0. False unless
  //! the face lies on a plane.
  static bool InitFaceLength(const TopoDS_Face& theFace, gp_Pln& thePlane, quorvane::handle<Geom_Surface>& theSurface,
                             AIS_KindOfSurface& theKind, double& theOffset);

  //! The curve of theEdge placed in the model, trimmed curves looked
  //! through (a circular arc gives its Geom_Circle), and the edge's end
  //! points. False for an edge without curve (a mesh edge) or with a
  //! range that is not finite.
  static bool ComputeGeometry(const TopoDS_Edge& theEdge, quorvane::handle<Geom_Curve>& theCurve,
                              gp_Pnt& theFirstPnt, gp_Pnt& theLastPnt);

  //! Both edges as the one-edge form, except that an edge whose range is
  //! infinite at an end is accepted and flagged: its end points are then
  //! both the curve's point at its finite bound, or at parameter 0 when
  //! both bounds are infinite. False when either edge has no curve or a
  //! range that is not a number.
  static bool ComputeGeometry(const TopoDS_Edge& theFirstEdge, const TopoDS_Edge& theSecondEdge,
                              quorvane::handle<Geom_Curve>& theFirstCurve, quorvane::handle<Geom_Curve>& theSecondCurve,
                              gp_Pnt& theFirstPnt1, gp_Pnt& theLastPnt1, gp_Pnt& theFirstPnt2, gp_Pnt& theLastPnt2,
                              bool& theIsInfinite1, bool& theIsInfinite2);

  //! The three points of the angle between two faces that are not both
  //! planes: theCenter on the first curve where the faces' surfaces meet,
  //! nearest to the first face's parameter centre (or, with
  //! theIsFirstPointSet, to theFirstAttach as given); each side point in
  //! its face's tangent plane at theCenter, perpendicular to the meeting
  //! curve, towards its face, as far as the farthest corner of the two
  //! faces' parameter boxes. False, outputs unchanged, for a face without
  //! surface, surfaces that do not meet, or faces tangent to each other
  //! there, or a meeting that cannot be computed. The kinds, those
  //! GetPlaneFromFace gives, are not needed: the surfaces are the faces' own.
  static bool InitAngleBetweenCurvilinearFaces(const TopoDS_Face& theFirstFace, const TopoDS_Face& theSecondFace,
                                               AIS_KindOfSurface theFirstKind, AIS_KindOfSurface theSecondKind,
                                               gp_Pnt& theCenter, gp_Pnt& theFirstAttach, gp_Pnt& theSecondAttach,
                                               bool theIsFirstPointSet);
};

#endif
