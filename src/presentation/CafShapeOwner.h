#ifndef CafShapeOwner_HeaderFile
#define CafShapeOwner_HeaderFile

#include <CafLabel.h>

#include <Bnd_Box.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <TopoDS_Shape.hxx>
#include <VelkDynamicsCollisionShape.h>
#include <VelkPrsAttribs.h>

class ZelDocument;

//! Statistics of the triangulations of an owner's shape.
struct CafShapeStats
{
  Standard_Integer NbFaces = 0;       //!< faces that have a triangulation
  Standard_Size NbTriangles = 0;      //!< triangles drawn, quadrangles and volume faces split
  Standard_Real MaxDeflection = 0.0;  //!< largest deflection of those triangulations
};

//! Selection owner of one displayed document node: its placed shape, the
//! shape's box and triangle count, and the collision shape once physics is used.
class CafShapeOwner : public SelectMgr_EntityOwner
{
  QRV_DEFINE_RTTI(CafShapeOwner, SelectMgr_EntityOwner)
public:
  CafShapeOwner(const quorvane::handle<CafLabel>& theLabel, const TopoDS_Shape& theShape, const Standard_Integer thePriority);
  ~CafShapeOwner() override;

  const quorvane::handle<CafLabel>& Label() const { return myLabel; }
  const TopoDS_Shape& Shape() const { return myShape; }
  const Bnd_Box& BndBox() const { return myBndBox; }
  uint32_t NbTriangles() const { return myNbTriangles; }

  //! Re-derives the placed shape, the box and the triangle count from the shape and the label.
  void UpdateShape();
  //! Resolves the shape again from theDocument by the label's path id, then UpdateShape().
  void UpdateShape(const ZelDocument& theDocument);

  void Statistics(CafShapeStats& theStats) const;
  //! Statistics of any shape, counted as an owner counts its own.
  static void Statistics(const TopoDS_Shape& theShape, CafShapeStats& theStats);

  bool IsShown() const { return myIsShown; }
  void SetShown(bool theIsShown) { myIsShown = theIsShown; }
  bool IsDrawnSelected() const { return myIsDrawnSelected; }
  void SetDrawnSelected(bool theIsSelected) { myIsDrawnSelected = theIsSelected; }
  bool IsDynamic() const { return myIsDynamic; }
  void SetDynamic(bool theIsDynamic) { myIsDynamic = theIsDynamic; }

  //! Grouping key from the label's style and data source and the moving flag; no cell.
  VelkPrsAttribs GroupPrsAttribs() const;

  //! Builds the collision shape of theKind (VelkDefaultStyle::CollShape) unless
  //! one exists and theToForce is false; ends with the new shape or none.
  void UpdateCollisionShape(int theKind, bool theToForce);

  //! Whether the manager shows the owner's presentation highlighted in theMode.
  Standard_Boolean IsHilighted(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                               const Standard_Integer theMode = 0) const override;
  //! Selection highlight is deferred to the context's pending pass; in
  //! immediate mode (under the mouse) the owner is drawn at once.
  void HilightWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                        const quorvane::handle<Prs3d_Drawer>& theStyle,
                        const Standard_Integer theMode = 0) override;
  void Unhilight(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr, const Standard_Integer theMode = 0) override;

  const quorvane::handle<VelkDynamicsCollisionShape>& CollisionShape() const { return myCollisionShape; }
  void SetCollisionShape(const quorvane::handle<VelkDynamicsCollisionShape>& theShape) { myCollisionShape = theShape; }

protected:
  //! Hover highlight of the owner under the mouse, with the optional tooltips.
  void hilightDynamic(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                      const quorvane::handle<Prs3d_Drawer>& theStyle);

private:
  quorvane::handle<CafLabel> myLabel;
  TopoDS_Shape myShape;
  Bnd_Box myBndBox;
  quorvane::handle<VelkDynamicsCollisionShape> myCollisionShape;
  uint32_t myNbTriangles = 0;
  bool myIsShown = false;
  bool myIsDrawnSelected = false;
  bool myIsDynamic = false;
};

#endif
