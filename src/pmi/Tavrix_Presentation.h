#ifndef Tavrix_Presentation_HeaderFile
#define Tavrix_Presentation_HeaderFile

#include <NCollection_DoubleMap.hxx>
#include <NCollection_Vec2.hxx>
#include <Standard_Failure.hxx>
#include <Tavrix_Parameters.h>
#include <Tavrix_PrsBase.h>
#include <Tavrix_Selectable.h>
#include <Tavrix_TypeOfPosition.h>

#include <functional>

class V3d_View;

//! The base of every PMI object shown in the view: a selectable object with
//! the presentation base part, the shared settings, zoom persistence around
//! the text position, colours, child notes placed around its label, and
//! picking through its label. Concrete objects compute along one road
//! (computeRoad): validity, layout, text placement, persistence, label, lines.
class Tavrix_Presentation : public Tavrix_Selectable, public Tavrix_PrsBase
{
  QRV_DEFINE_RTTI(Tavrix_Presentation, Tavrix_Selectable)
public:
  //! Uses the process-wide shared settings (Tavrix_Parameters::Default()).
  Tavrix_Presentation(const TCollection_AsciiString& theName, bool theIsTwoAttachment);
  ~Tavrix_Presentation() override;

  Standard_Boolean AcceptDisplayMode(const Standard_Integer theMode) const override { return theMode == 0; }
  //! Also gives the shared settings the drawer.
  void SetAttributes(const quorvane::handle<Prs3d_Drawer>& theDrawer) override;
  //! The object manages its own persistence: ignored.
  void SetTransformPersistence(const quorvane::handle<Graphic3d_TransformPers>&) override {}
  //! The kernel's object hierarchy is not used: ignored.
  void AddChild(const quorvane::handle<PrsMgr_PresentableObject>&) override {}
  //! Unseats a child note; Standard_ProgramError for an object that is no PMI presentation.
  void RemoveChild(const quorvane::handle<PrsMgr_PresentableObject>& theObject) override;
  //! Mode 0: the label's area picks the object's owner (priority 6).
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection, const Standard_Integer theMode) override;
  void SetParentPMI(const quorvane::handle<Tavrix_Selectable>& theParent) override;

  virtual bool IsZoomable() const { return mySettings->IsZoomable(); }
  virtual void SetZoomable(bool theIsZoomable);
  virtual bool IsTransformPersistent() const { return mySettings->IsTransformPersistent(); }
  //! Nothing for an object that is not valid.
  void SetTextAngle(double theDegrees) override;
  void SetPlane(const gp_Ax2& thePlane) override;
  virtual bool SetOrientation(const quorvane::handle<V3d_View>&) { return false; }
  //! The children follow.
  void SetTextPosition(const gp_Pnt& thePosition, bool theToProject) override;
  void SetPadding(float thePadding) override;
  //! The note sits at thePosition around the label, theOffset away; a note
  //! already elsewhere moves, a note already there is unseated.
  virtual void AddChild(const quorvane::handle<Tavrix_Presentation>& theNote, Tavrix_TypeOfPosition thePosition,
                        const NCollection_Vec2<double>& theOffset);
  //! The child there is unseated and loses its parent.
  virtual void RemoveChild(Tavrix_TypeOfPosition thePosition);

  void SetParameters(const quorvane::handle<Tavrix_Parameters>& theParameters);
  void SetTextAligned(const gp_Dir& theDirection);
  void SetLabelFitted(bool theIsFitted);
  void SetToDrawTextUnderline(bool theToDraw);
  void SetBackgroundColor(const Quantity_Color& theColor);
  void UnsetBackgroundColor();
  void SetLineColor(const Quantity_Color& theColor);
  void SetTextColor(const Quantity_Color& theColor);
  //! Whether the label's text manager measures at the resolution the layout was made for.
  bool HasSameResolution() const;
  void NotifyChildren();
  //! Re-places this note around its parent; nothing without a seat there.
  void Update();
  bool HasChild(Tavrix_TypeOfPosition thePosition) const { return myPositions.IsBound(int(thePosition)); }
  const NCollection_DataMap<int, NCollection_Vec2<double>>& ChildPositionMap() const { return myPositions; }
  const NCollection_DoubleMap<quorvane::handle<Tavrix_Presentation>, int>& ChildMap() const { return myChildren; }

protected:
  virtual void updateAspects() {}
  virtual void recalculateParams() {}
  //! The layout again when the settings changed or the text resolution did:
  //! what the concrete objects' recalculateParams do.
  void recalculateSegments();
  //! Zoom persistence anchored at the text position, or none when zoomable.
  void updatePersistence();
  //! The object drawn about theAnchor in theMode (changed in place when it
  //! already has a zoom or rotate persistence); none for Graphic3d_TMF_None.
  void setPersistence(Graphic3d_TransformModeFlags theMode, const gp_Pnt& theAnchor);
  void setColor(const Quantity_Color& theColor);
  //! theCall's answer; false, and one fail message under theContext naming
  //! the object, when the kernel raises in it.
  bool guarded(const char* theContext, const std::function<bool()>& theCall) const;
  //! The compute road of the concrete objects: validity, layout, text
  //! placement, persistence, the label, then the lines in a new group. A
  //! kernel failure on the way clears the structure and is reported once,
  //! naming the object.
  void computeRoad(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
                   const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode);
  //! A kernel failure while computing: the structure cleared, the first one reported.
  void computeFailed(const quorvane::handle<Graphic3d_Structure>& theStructure, const Standard_Failure& theFailure);

private:
  void createAspects();
  void addChild(const quorvane::handle<Tavrix_Presentation>& theChild, Tavrix_TypeOfPosition thePosition,
                const NCollection_Vec2<double>& theOffset);
  //! Drops the child's seat; whether it had one.
  bool unseat(const quorvane::handle<Tavrix_Presentation>& theChild);

private:
  NCollection_DataMap<int, NCollection_Vec2<double>> myPositions;
  NCollection_DoubleMap<quorvane::handle<Tavrix_Presentation>, int> myChildren;
  bool myIsFailureReported = false;
};

#endif
