#ifndef AIS_ColoredShape_HeaderFile
#define AIS_ColoredShape_HeaderFile

#include <AIS_DataMapOfShapeDrawer.hxx>
#include <AIS_Shape.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Compound.hxx>

//! A shape whose sub-shapes may have drawers of their own (colour, width,
//! transparency, material, hidden). Computing splits the shape into parts
//! of equal drawer and draws every part with its drawer; in shaded mode the
//! faces of closed solids go to a group of their own (back faces culled).
class AIS_ColoredShape : public AIS_Shape
{
  QRV_DEFINE_RTTI(AIS_ColoredShape, AIS_Shape)
public:
  //! Parts of one drawer, in the order the drawers were met.
  typedef NCollection_IndexedDataMap<quorvane::handle<AIS_ColoredDrawer>, TopoDS_Compound> DataMapOfDrawerCompd;

  explicit AIS_ColoredShape(const TopoDS_Shape& theShape);
  //! A coloured shape with the shape, drawer settings and location of theShape.
  explicit AIS_ColoredShape(const quorvane::handle<AIS_Shape>& theShape);

  //! The drawer of a sub-shape, created (linked to this object's drawer) when missing.
  quorvane::handle<AIS_ColoredDrawer> CustomAspects(const TopoDS_Shape& theShape);
  //! Forgets every sub-shape drawer.
  void ClearCustomAspects();
  //! Resets the sub-shape's drawer to inherit everything, or forgets it.
  void UnsetCustomAspects(const TopoDS_Shape& theShape, const Standard_Boolean theToUnregister = Standard_False);

  void SetCustomColor(const TopoDS_Shape& theShape, const Quantity_Color& theColor);
  void SetCustomTransparency(const TopoDS_Shape& theShape, const Standard_Real theTransparency);
  void SetCustomWidth(const TopoDS_Shape& theShape, const Standard_Real theLineWidth);

  const AIS_DataMapOfShapeDrawer& CustomAspectsMap() const { return myShapeColors; }
  AIS_DataMapOfShapeDrawer& ChangeCustomAspectsMap() { return myShapeColors; }

  //! These also reach the sub-shape drawers that do not override the setting.
  void SetColor(const Quantity_Color& theColor) override;
  void SetWidth(const Standard_Real theLineWidth) override;
  void SetTransparency(const Standard_Real theValue) override;
  void SetMaterial(const Graphic3d_MaterialAspect& theMaterial) override;
  void UnsetTransparency() override;
  void UnsetWidth() override;

protected:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               const Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override;

  //! Draws the dispatched parts: wireframe in mode 0; in mode 1 shaded
  //! faces (opened parts in one group, closed in another, each part with
  //! its drawer's aspect), face boundaries, free elements as lines.
  void addShapesWithCustomProps(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                const DataMapOfDrawerCompd* theDrawerOpenedShapePerType,
                                const DataMapOfDrawerCompd& theDrawerClosedFaces,
                                const Standard_Integer theMode);

  //! False when some sub-shape drawer is hidden.
  Standard_Boolean isShapeEntirelyVisible() const;

  //! Spreads the key-shape drawers over the sub-shapes they stand for.
  void fillSubshapeDrawerMap(AIS_DataMapOfShapeDrawer& theSubshapeDrawerMap) const;

  //! Binds theDrawer to the sub-shapes a key shape stands for: a compound
  //! itself; the faces of a solid or shell and the edges of a wire when
  //! not bound yet; a face, edge or vertex always (a single shape wins
  //! over the container it belongs to).
  static void bindSubShapes(AIS_DataMapOfShapeDrawer& theShapeDrawerMap,
                            const TopoDS_Shape& theKeyShape,
                            const quorvane::handle<AIS_ColoredDrawer>& theDrawer);

  //! Splits theShapeToParse into parts of equal drawer. Parts go to
  //! theDrawerOpenedShapePerType[shape type], except faces of closed
  //! triangulated shells of solids, which go to theDrawerClosedFaces.
  //! Returns whether the shape or one of its sub-shapes has its own drawer.
  static Standard_Boolean dispatchColors(const quorvane::handle<AIS_ColoredDrawer>& theParentDrawer,
                                         const TopoDS_Shape& theShapeToParse,
                                         const AIS_DataMapOfShapeDrawer& theShapeDrawerMap,
                                         const TopAbs_ShapeEnum theParentType,
                                         const Standard_Boolean theIsParentClosed,
                                         DataMapOfDrawerCompd* theDrawerOpenedShapePerType,
                                         DataMapOfDrawerCompd& theDrawerClosedFaces);

protected:
  AIS_DataMapOfShapeDrawer myShapeColors; //!< drawers of key shapes
};

#endif
