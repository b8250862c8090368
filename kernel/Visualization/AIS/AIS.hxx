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
};

#endif
