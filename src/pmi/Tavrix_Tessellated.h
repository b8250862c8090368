#ifndef Tavrix_Tessellated_HeaderFile
#define Tavrix_Tessellated_HeaderFile

#include <Tavrix_Selectable.h>
#include <TopoDS_Shape.hxx>

//! PMI that a document keeps only as tessellated or polyline geometry:
//! its shape drawn as wireframe in mode 0 and picked as a whole, or by its
//! bounding box when the exact selection cannot be computed.
class Tavrix_Tessellated : public Tavrix_Selectable
{
  QRV_DEFINE_RTTI(Tavrix_Tessellated, Tavrix_Selectable)
public:
  Tavrix_Tessellated(const TopoDS_Shape& theShape, const TCollection_AsciiString& theName);

  //! Mode 0 with a shape: its wireframe; nothing otherwise.
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
               const quorvane::handle<Prs3d_Presentation>& thePrs, const Standard_Integer theMode) override;
  //! Mode 0: the shape's edges and faces pick the object's owner (priority 6).
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection, const Standard_Integer theMode) override;

  const TopoDS_Shape& Shape() const { return myShape; }

private:
  TopoDS_Shape myShape;
};

#endif
