#ifndef AIS_Shape_HeaderFile
#define AIS_Shape_HeaderFile

#include <AIS_DisplayMode.hxx>
#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt2d.hxx>

//! A topological shape as an interactive object. Display modes: 0
//! wireframe (edges from their polygons), 1 shaded (face triangulations;
//! shapes without faces stay wireframe), 2 bounding box. Selection modes
//! follow SelectionType(): 0 the whole shape, then vertices, edges, wires,
//! faces, shells, solids, composite solids and compounds.
class AIS_Shape : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(AIS_Shape, AIS_InteractiveObject)
public:
  explicit AIS_Shape(const TopoDS_Shape& theShape);

  Standard_Integer Signature() const override { return 0; }
  AIS_KindOfInteractive Type() const override { return AIS_KindOfInteractive_Shape; }
  Standard_Boolean AcceptShapeDecomposition() const override { return Standard_True; }
  Standard_Boolean AcceptDisplayMode(const Standard_Integer theMode) const override
  {
    return theMode >= 0 && theMode <= 2;
  }

  const TopoDS_Shape& Shape() const { return myshape; }
  //! Replaces the shape; presentations and selections are recomputed on next update.
  void SetShape(const TopoDS_Shape& theShape)
  {
    myshape = theShape;
    myCompBB = Standard_True;
  }
  void Set(const TopoDS_Shape& theShape) { SetShape(theShape); }

  //! @name Deflection of the triangulation used for drawing and picking

  //! Gives the object its own relative deviation coefficient, initialised
  //! from the linked drawer; false when it had one already.
  Standard_Boolean SetOwnDeviationCoefficient();
  //! Gives the object its own angular deviation; false when it had one already.
  Standard_Boolean SetOwnDeviationAngle();
  void SetOwnDeviationCoefficient(const Standard_Real theCoefficient);
  void SetOwnDeviationAngle(const Standard_Real theAngle);
  //! Sets the angle of deviation and the angle of HLR together.
  void SetAngleAndDeviation(const Standard_Real theAngle);
  //! The angle last given to SetAngleAndDeviation.
  Standard_Real UserAngle() const;
  //! The own coefficient and the previous value; false without an own value.
  Standard_Boolean OwnDeviationCoefficient(Standard_Real& theCoefficient, Standard_Real& thePreviousCoefficient) const;
  Standard_Boolean OwnDeviationAngle(Standard_Real& theAngle, Standard_Real& thePreviousAngle) const;

  //! @name Attributes

  void SetColor(const Quantity_Color& theColor) override;
  void UnsetColor() override;
  void SetWidth(const Standard_Real theLineWidth) override;
  void UnsetWidth() override;
  void SetMaterial(const Graphic3d_MaterialAspect& theMaterial) override;
  void UnsetMaterial() override;
  void SetTransparency(const Standard_Real theValue = 0.6) override;
  void UnsetTransparency() override;

  //! The colour of the object (shading colour when it has one).
  void Color(Quantity_Color& theColor) const override;
  Graphic3d_NameOfMaterial Material() const override;
  Standard_Real Transparency() const override;

  //! Box of the shape, cached until the shape changes.
  virtual const Bnd_Box& BoundingBox();
  //! Box of the shape with the object's transformation.
  void BoundingBox(Bnd_Box& theBndBox) override;

  //! Shape type picked in a selection mode (0: the whole shape).
  static TopAbs_ShapeEnum SelectionType(const Standard_Integer theSelMode);
  //! Selection mode of a shape type.
  static Standard_Integer SelectionMode(const TopAbs_ShapeEnum theShapeType);

  //! @name Texture mapping of shaded faces

  const gp_Pnt2d& TextureRepeatUV() const { return myUVRepeat; }
  void SetTextureRepeatUV(const gp_Pnt2d& theRepeatUV) { myUVRepeat = theRepeatUV; }
  const gp_Pnt2d& TextureOriginUV() const { return myUVOrigin; }
  void SetTextureOriginUV(const gp_Pnt2d& theOriginUV) { myUVOrigin = theOriginUV; }
  const gp_Pnt2d& TextureScaleUV() const { return myUVScale; }
  void SetTextureScaleUV(const gp_Pnt2d& theScaleUV) { myUVScale = theScaleUV; }

protected:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               const Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override;

  //! One of the line aspects of a drawer that the colour and the width reach.
  struct LineSlot
  {
    const quorvane::handle<Prs3d_LineAspect>& (Prs3d_Drawer::*Get)() const;
    void (Prs3d_Drawer::*Set)(const quorvane::handle<Prs3d_LineAspect>&);
    Standard_Boolean (Prs3d_Drawer::*HasOwn)() const;
  };
  //! Line, wire, free boundary, shared boundary and seen line aspects.
  static const LineSlot THE_LINE_SLOTS[5];

  //! Gives the drawer own aspects (copies of the linked ones) for every
  //! aspect a colour, width or material touches; true when one was created.
  Standard_Boolean setupOwnAspects(const quorvane::handle<Prs3d_Drawer>& theDrawer) const;
  //! Colours every aspect of the drawer.
  void setColor(const quorvane::handle<Prs3d_Drawer>& theDrawer, const Quantity_Color& theColor) const;
  //! Sets the width of every line aspect of the drawer.
  void setWidth(const quorvane::handle<Prs3d_Drawer>& theDrawer, const Standard_Real theWidth) const;
  //! Sets the transparency of the shading aspect of the drawer.
  void setTransparency(const quorvane::handle<Prs3d_Drawer>& theDrawer, const Standard_Real theValue) const;
  //! Sets the front and back material, keeping the colour and transparency when asked.
  void setMaterial(const quorvane::handle<Prs3d_Drawer>& theDrawer,
                   const Graphic3d_MaterialAspect& theMaterial,
                   const Standard_Boolean theToKeepColor,
                   const Standard_Boolean theToKeepTransp) const;
  //! Applies aspect changes: new aspect objects need a recomputation,
  //! changed ones only a synchronisation of the groups.
  void applyAspects(const Standard_Boolean theHasNewAspects);
  //! Without the link, or when no other setting needs them, drops the own
  //! line aspects; else gives them the linked colour (theIsColor) or width.
  void restoreLineAspects(const Standard_Boolean theToDrop, const Standard_Boolean theIsColor);

protected:
  TopoDS_Shape myshape;    //!< the shape
  Bnd_Box myBB;            //!< cached box of the shape
  gp_Pnt2d myUVOrigin;     //!< texture origin
  gp_Pnt2d myUVRepeat;     //!< texture repetition
  gp_Pnt2d myUVScale;      //!< texture scale
  Standard_Real myInitAng; //!< angle given to SetAngleAndDeviation
  Standard_Boolean myCompBB; //!< the cached box is outdated
};

#endif
