#ifndef AIS_Point_HeaderFile
#define AIS_Point_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <Aspect_TypeOfMarker.hxx>
#include <Geom_Point.hxx>
#include <TopoDS_Vertex.hxx>

//! A point drawn as a marker of the drawer's point aspect (display mode 0)
//! and picked as a point.
class AIS_Point : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(AIS_Point, AIS_InteractiveObject)
public:
  explicit AIS_Point(const quorvane::handle<Geom_Point>& theComponent);

  Standard_Integer Signature() const override { return 1; }
  AIS_KindOfInteractive Type() const override { return AIS_KindOfInteractive_Datum; }
  Standard_Boolean AcceptDisplayMode(const Standard_Integer theMode) const override { return theMode == 0; }

  const quorvane::handle<Geom_Point>& Component() const { return myComponent; }
  //! Replaces the point; the presentation is recomputed on next update.
  void SetComponent(const quorvane::handle<Geom_Point>& theComponent);

  void SetColor(const Quantity_Color& theColor) override;
  void UnsetColor() override;

  //! Gives the point its own marker type.
  void SetMarker(const Aspect_TypeOfMarker theType);
  void UnsetMarker();
  Standard_Boolean HasMarker() const { return myHasTOM; }

  //! The point as a vertex.
  TopoDS_Vertex Vertex() const;

protected:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               const Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override;

  //! Gives the drawer its own point aspect with the current colour and marker.
  void updatePointAttributes();

protected:
  quorvane::handle<Geom_Point> myComponent;
  Aspect_TypeOfMarker myTOM;
  Standard_Boolean myHasTOM;
};

#endif
