#ifndef Tavrix_Label_HeaderFile
#define Tavrix_Label_HeaderFile

#include <Graphic3d_Structure.hxx>
#include <Prs3d_Drawer.hxx>
#include <Select3D_SensitiveEntity.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <Tavrix_Bound.h>
#include <Tavrix_PrsBaseParameters.h>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

class Tavrix_BRepTextManagerGen;
class Tavrix_TextManager;

//! The text frame of a PMI object. The base holds what every label
//! shares: the per-object settings (plane, alignments, padding, fonts),
//! the measured bound, the outline polygon picked as the label, the update
//! mark and the shape-mode flag fixed at construction. Subclasses measure
//! their content into the bound (updateBoundingRect) and draw it into a
//! structure or a compound (internalCompute); setters that change the
//! layout mark the label, and the next size query measures again.
class Tavrix_Label : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_Label, Standard_Transient)
public:
  //! Puts the plane's origin at theLocation and the text alignments at
  //! centre (vertical) and left (horizontal).
  Tavrix_Label(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings, const gp_Pnt& theLocation,
               bool theIsShapeMode);

  virtual bool IsEmpty() const = 0;
  //! Measures again, then draws into the structure.
  virtual void Compute(const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode);
  //! Measures again, then builds the label; null when nothing was built.
  virtual TopoDS_Shape BuildShape();
  //! Mode 0: the whole area inside the outline picks the owner. theEntity is
  //! cleared first; it stays cleared while there is no outline.
  virtual void ComputeSelection(const quorvane::handle<SelectMgr_EntityOwner>& theOwner, int theMode,
                                quorvane::handle<Select3D_SensitiveEntity>& theEntity);
  virtual void WidthAndHeight(double& theWidth, double& theHeight, bool theWithPadding);
  //! The transformation is not used.
  virtual void WidthAndHeight(const gp_Trsf& theTrsf, double& theWidth, double& theHeight, bool theWithPadding);
  //! Measured width, less twice the padding unless theWithPadding.
  virtual double Width(bool theWithPadding);
  virtual double Height(bool theWithPadding);
  virtual void SetPadding(float thePadding);
  virtual int NbItems() const { return 1; }
  //! Whether the line geometry may impose the horizontal text alignment.
  virtual bool AcceptTextAlignment() const { return false; }
  //! theFrame's location inset by the padding along X and down Y.
  virtual gp_Pnt TextPosition(const gp_Ax2& theFrame) const;
  //! The bound's sizes as they are (0 without bound), without measuring.
  virtual double Width() const { return myBound.IsNull() ? 0.0 : double(myBound->myWidth); }
  virtual double Height() const { return myBound.IsNull() ? 0.0 : double(myBound->myHeight); }
  virtual quorvane::handle<TColgp_HArray1OfPnt> GetAttachmentPoints(Tavrix_TypeOfLineAttachment theType) const;
  //! The shared settings' length scale factor; 1 without shared settings.
  virtual double LengthScaleFactor() const;

  void SetToUpdate() { myToUpdate = true; }
  bool ToUpdate() const { return myToUpdate; }
  float Padding() const { return mySettings->myPadding; }
  //! Viewer mode: the shared settings' text manager. Shape mode: the glyph
  //! builder of the per-object settings, made on first use from their
  //! font (the PMI font registered first) and shared by every label on
  //! them. Standard_ConstructionError in viewer mode without shared settings.
  quorvane::handle<Tavrix_TextManagerBase> TextManager() const;
  //! Measures when marked; null when nothing was measured.
  const quorvane::handle<Tavrix_Bound>& BoundingRect();
  //! Replaces the plane.
  void SetPosition(const gp_Ax2& thePlane);
  //! Keeps the origin; the normal from theOrientation and X its X direction
  //! made perpendicular to it. gp's construction error, plane unchanged,
  //! when that X is parallel to the normal.
  void SetOrientation(const gp_Ax2& theOrientation);
  //! Moves the origin, except in viewer mode under a parent PMI object,
  //! which places its children itself.
  void SetLocation(const gp_Pnt& theLocation);
  //! Moves the origin.
  void setLocation(const gp_Pnt& theLocation);
  const quorvane::handle<Prs3d_Drawer>& Drawer() const { return mySettings->myDrawer; }
  const quorvane::handle<Tavrix_PrsBaseParameters>& Settings() const { return mySettings; }
  bool IsShapeMode() const { return myIsShapeMode; }
  //! Shape mode: false; viewer mode: the shared settings' flipping flag
  //! (the same construction error as TextManager()).
  bool IsFlipping() const;
  const quorvane::handle<TColgp_HArray1OfPnt>& Outline() const { return myOutline; }

  //! Corners and side middles of the measured frame; under transform
  //! persistence offset by the persistence's anchor, around which the
  //! label is then laid out.
  gp_Pnt TopLeft();
  gp_Pnt TopRight();
  gp_Pnt BottomLeft();
  gp_Pnt BottomRight();
  gp_Pnt Top();
  gp_Pnt Bottom();
  gp_Pnt Left();
  gp_Pnt Right();

protected:
  //! Standard_ConstructionError for a frame of non-finite size or corners
  //! beyond the kernel's infinite value (a padding or position beyond what
  //! the frame's numbers hold).
  void checkFrame() const;
  //! Marks when asked to; when marked, measures into the bound (made on
  //! first use) and clears the mark.
  virtual void updateBoundingRect(bool theToUpdate) = 0;
  //! Draws into groups of theStructure, or builds a compound into theShape;
  //! a subclass keeping the base selection fills the outline.
  virtual void internalCompute(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure,
                               int theMode, TopoDS_Shape& theShape) = 0;
  //! Anchor to top-left corner by the text alignments.
  virtual void adjustTopLeft(double theWidth, double theHeight, gp_Pnt& thePoint);
  //! Top-left corner to the text reference point by the text alignments.
  virtual void adjustText(double theWidth, double theHeight, gp_Pnt& thePoint);

  //! theLocal offset by the persistence anchor when the object is drawn with one.
  gp_Pnt persistent(const gp_Pnt& theLocal) const;
  //! Origin of the layout: the origin under transform persistence in viewer mode, else the plane's location.
  gp_Pnt layoutOrigin() const;
  //! What the label draws its texts with, aligned as given: in shape mode
  //! the glyph builder, in the viewer the viewer manager, the drawer's
  //! text aspect justified alike. False when there is nothing to draw with
  //! (another manager, no structure).
  bool textTools(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure, int theHAlign,
                 int theVAlign, quorvane::handle<Tavrix_BRepTextManagerGen>& theBuilder,
                 quorvane::handle<Tavrix_TextManager>& theViewer) const;

protected:
  quorvane::handle<Tavrix_PrsBaseParameters> mySettings;
  quorvane::handle<Tavrix_Bound> myBound;
  quorvane::handle<TColgp_HArray1OfPnt> myOutline;
  bool myToUpdate = true;
  bool myIsShapeMode;
};

#endif
