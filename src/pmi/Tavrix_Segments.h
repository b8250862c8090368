#ifndef Tavrix_Segments_HeaderFile
#define Tavrix_Segments_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Select3D_SensitiveGroup.hxx>
#include <SelectMgr_Selection.hxx>
#include <Tavrix_Label.h>
#include <Tavrix_Line.h>
#include <Tavrix_SelectionGeometry.h>

class Tavrix_MultiLine;

//! The line geometry of a PMI object: everything it draws besides its text
//! frame. Owners drive it in one order: the geometry (Init, SetPlane,
//! SetAttachmentPoint), RecalculateParams, PlaceText (whose axes become the
//! label's position), then Compute (viewer) or BuildShape (shape mode),
//! with IsValid asked before drawing. The selection geometry collects what
//! the line's drawing last drew.
class Tavrix_Segments : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_Segments, Standard_Transient)
public:
  //! Working plane XOY, an empty selection geometry; either handle may be null.
  Tavrix_Segments(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                  const quorvane::handle<Tavrix_Label>& theLabel, bool theIsShapeMode);
  ~Tavrix_Segments() override;

  virtual bool IsValid() = 0;
  virtual void Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
                       const quorvane::handle<PrsMgr_PresentationManager>& theManager,
                       const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode) = 0;
  virtual TopoDS_Shape BuildShape(const quorvane::handle<AIS_InteractiveObject>& theObject) = 0;
  virtual void SetPlane(const gp_Ax2& thePlane) { myPlane = thePlane; }
  virtual gp_Pnt LocateText(const gp_Pnt& thePoint) const { return thePoint; }
  //! theAxes becomes the plane the label currently sits in.
  virtual void PlaceText(gp_Ax2& theAxes);
  virtual void SetAttachmentPoint(const gp_Pnt&) {}
  virtual void RecalculateParams() = 0;
  //! Mode 0 with a line: the selection geometry as one sensitive group.
  virtual void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                const quorvane::handle<SelectMgr_EntityOwner>& theOwner, int theMode);

  //! A new sensitive group of theOwner (all entities must match) holding
  //! the selection geometry's segments, then its triangles, added to
  //! theSelection; an empty geometry adds nothing but still replaces the group.
  void FillSensitive(const quorvane::handle<SelectMgr_Selection>& theSelection,
                     const quorvane::handle<SelectMgr_EntityOwner>& theOwner);

  const gp_Ax2& Plane() const { return myPlane; }
  const quorvane::handle<Tavrix_SelectionGeometry>& SelectionGeometry() const { return mySelectionGeometry; }
  const quorvane::handle<Select3D_SensitiveGroup>& SensitiveGroup() const { return mySensitiveGroup; }
  const quorvane::handle<Tavrix_Line>& Line() const { return myLine; }
  const quorvane::handle<Tavrix_Label>& Label() const { return myLabel; }
  const quorvane::handle<Tavrix_PrsBaseParameters>& Settings() const { return mySettings; }
  bool IsShapeMode() const { return myIsShapeMode; }

protected:
  //! The line object as a multi-line, cleared, or made on first use.
  quorvane::handle<Tavrix_MultiLine> multiLine();
  //! The label's vertical alignment for a vertical placement (0 top, 1
  //! centre, 2 bottom, 3 first line's top); other placements change nothing.
  void alignLabelVertically(int thePlacement);
  //! A label that lets its lines align it reads away from the leader: left
  //! for text beyond the end (placement 2), right otherwise.
  void alignLabelToSide(int thePlacement);

protected:
  quorvane::handle<Tavrix_PrsBaseParameters> mySettings;
  quorvane::handle<Tavrix_Label> myLabel;
  gp_Ax2 myPlane;
  quorvane::handle<Tavrix_Line> myLine;
  bool myIsShapeMode;
  quorvane::handle<Tavrix_SelectionGeometry> mySelectionGeometry;
  quorvane::handle<Select3D_SensitiveGroup> mySensitiveGroup;
};

#endif
