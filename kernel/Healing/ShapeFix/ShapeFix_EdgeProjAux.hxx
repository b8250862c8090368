#ifndef ShapeFix_EdgeProjAux_HeaderFile
#define ShapeFix_EdgeProjAux_HeaderFile

#include <Standard_Transient.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

//! The range of an edge's pcurve on a face: the parameters on the pcurve
//! of the edge's two vertices (their points projected on the pcurve lifted
//! onto the surface), so that the pcurve runs between them.
class ShapeFix_EdgeProjAux : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeFix_EdgeProjAux, Standard_Transient)
public:
  ShapeFix_EdgeProjAux() = default;
  ShapeFix_EdgeProjAux(const TopoDS_Face& theFace, const TopoDS_Edge& theEdge) { Init(theFace, theEdge); }

  void Init(const TopoDS_Face& theFace, const TopoDS_Edge& theEdge);
  //! Finds both parameters within thePreci (0 or less: 1e-7); on a closed
  //! or periodic pcurve the last comes after the first. A vertex farther
  //! than thePreci and its vertex tolerance from the pcurve is not found.
  void Compute(const Standard_Real thePreci);
  Standard_Boolean IsFirstDone() const { return myFirstDone; }
  Standard_Boolean IsLastDone() const { return myLastDone; }
  Standard_Real FirstParam() const { return myFirst; }
  Standard_Real LastParam() const { return myLast; }

private:
  TopoDS_Face myFace;
  TopoDS_Edge myEdge;
  Standard_Real myFirst = 0.0;
  Standard_Real myLast = 0.0;
  Standard_Boolean myFirstDone = Standard_False;
  Standard_Boolean myLastDone = Standard_False;
};

#endif
