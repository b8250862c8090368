#ifndef XtToTopoDS_TranslateFin_HeaderFile
#define XtToTopoDS_TranslateFin_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtGeom_Curve;
class XtTopoDS_Edge;
class XtTopoDS_Fin;
class XtTopoDS_Vertex;

//! Turns one XT fin into the oriented kernel edge its loop uses. The first
//! fin of an XT edge makes the edge (on the edge's 3D curve, or from a fin
//! curve in a surface's parameters) and records it; its partner reuses it.
//! The fin's own curve becomes the edge's curve on theSurface.
class XtToTopoDS_TranslateFin
{
public:
  static TopoDS_Shape Build(const quorvane::handle<XtTopoDS_Fin>& theFin, const quorvane::handle<Geom_Surface>& theSurface,
                            const TopLoc_Location& theLocation,
                            const quorvane::handle<Transfer_TransientProcess>& theProcess,
                            const quorvane::handle<Transfer_MapContainer>& theMapContainer);

private:
  static quorvane::handle<Geom2d_Curve> makePCurve(const quorvane::handle<XtGeom_Curve>& theFinCurve,
                                                  const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                  const quorvane::handle<Transfer_MapContainer>& theMapContainer);
  static void makeEdgeFromPCurve(const quorvane::handle<XtGeom_Curve>& theFinCurve,
                                 const quorvane::handle<Geom_Surface>& theSurface, const TopLoc_Location& theLocation,
                                 const bool theIsReversed, TopoDS_Edge& theEdge, const TopoDS_Vertex& theStart,
                                 const TopoDS_Vertex& theEnd, const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                 const quorvane::handle<Transfer_MapContainer>& theMapContainer);
  //! The edge on the 3D curve of theXtEdge between theStart and theEnd
  //! projected on it; null with a fail when it cannot be made.
  static TopoDS_Edge makeEdgeOnCurve(const quorvane::handle<XtTopoDS_Edge>& theXtEdge,
                                     const quorvane::handle<XtGeom_Curve>& theEdgeCurve,
                                     const quorvane::handle<XtTopoDS_Vertex>& theEndXt, const TopoDS_Vertex& theStart,
                                     TopoDS_Vertex theEnd, const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                     const quorvane::handle<Transfer_MapContainer>& theMapContainer);
  static TopoDS_Edge makeEdgeFromCurve(const quorvane::handle<Geom_Curve>& theCurve, const TopoDS_Vertex& theFirst,
                                       const TopoDS_Vertex& theSecond, const double theFirstParam,
                                       const double theSecondParam);
};

#endif
